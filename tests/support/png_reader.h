#pragma once
#include <string>
#include <vector>

namespace orvelt::testing {

// Reads a 640x480 dump back as palette indices (by matching the 16 colours); empty on failure.
std::vector<int> ReadDumpPng(const std::string& path);

}  // namespace orvelt::testing

namespace orvelt::testing {

// Any indexed or colour PNG of the 16 colours, at any size: palette indices row by row.
struct PngPicture {
  int width = 0, height = 0;
  std::vector<int> pixels;  // -1 for a colour not among the 16
};
PngPicture ReadPng(const std::string& path);

}  // namespace orvelt::testing
