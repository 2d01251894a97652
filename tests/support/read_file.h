#pragma once
// The whole of a file as bytes (empty when it cannot be read), for tests that read what a run wrote.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvelt::testing {

inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace orvelt::testing
