#pragma once
// Pictures for print and projectors: every pixel drawn as an N x N block (nearest neighbour).
#include <cstdint>
#include <vector>

namespace orvelt {

inline constexpr int kMaxDumpScale = 8;

// One row of palette indices, each repeated `scale` times.
inline void enlargeRow(const std::uint8_t* row, int width, int scale, std::vector<std::uint8_t>& out) {
  out.resize(static_cast<std::size_t>(width) * scale);
  std::uint8_t* o = out.data();
  for (int x = 0; x < width; ++x)
    for (int k = 0; k < scale; ++k) *o++ = row[x];
}

}  // namespace orvelt
