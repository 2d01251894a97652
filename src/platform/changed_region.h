#pragma once
// The part of the screen touched since it was last presented, as a few rectangles, so that a
// backend converts and pushes only those pixels.
#include <array>
#include <cstddef>
#include <span>

namespace orvelt {

// Pixels [left, right) x [top, bottom).
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  long long area() const { return empty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
  bool contains(const PixelRect& r) const {
    return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect unite(const PixelRect& a, const PixelRect& b);

class ChangedRegion {
 public:
  // Enough for the few figures that move in one frame of an animation; beyond it the two
  // rectangles that cost least to join are joined.
  static constexpr std::size_t kMaxRects = 8;

  // Adds a rectangle; the rectangles kept always cover every one added since the last clear.
  void add(const PixelRect& r);
  void clear() { count_ = 0; }
  bool empty() const { return count_ == 0; }
  std::span<const PixelRect> rects() const { return {rects_.data(), count_}; }

 private:
  std::array<PixelRect, kMaxRects> rects_{};
  std::size_t count_ = 0;
};

}  // namespace orvelt
