#pragma once
#include <string>
#include <vector>

namespace orvelt::testing {

// Reads a 640x480 dump back as palette indices (by matching the 16 colours); empty on failure.
std::vector<int> ReadDumpPng(const std::string& path);

}  // namespace orvelt::testing
