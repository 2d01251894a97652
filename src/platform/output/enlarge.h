#pragma once
// Pictures for print and projectors: every pixel drawn as an N x N block (nearest neighbour).
#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvelt {

inline constexpr int kMaxDumpScale = 8;

// One row of palette indices, each repeated `scale` times.
inline void enlargeRow(const std::uint8_t* row, int width, int scale, std::vector<std::uint8_t>& out) {
  out.resize(static_cast<std::size_t>(width) * scale);
  if (scale == 1) {
    std::copy(row, row + width, out.begin());
    return;
  }
  std::uint8_t* o = out.data();
  for (int x = 0; x < width; ++x, o += scale) std::fill(o, o + scale, row[x]);
}

}  // namespace orvelt
