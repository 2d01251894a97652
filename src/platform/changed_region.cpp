#include "platform/changed_region.h"

#include <algorithm>

namespace orvelt {

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

namespace {
// The pixels that joining two rectangles pushes without need.
long long joiningCost(const PixelRect& a, const PixelRect& b) {
  return unite(a, b).area() - a.area() - b.area();
}
}  // namespace

void ChangedRegion::add(const PixelRect& r) {
  if (r.empty()) return;
  PixelRect incoming = r;
  // Join with every kept rectangle that the new one overlaps or nearly touches at no extra cost,
  // so that a figure drawn in many small steps stays one rectangle.
  for (std::size_t i = 0; i < count_;) {
    if (rects_[i].contains(incoming)) return;
    if (joiningCost(rects_[i], incoming) <= 0) {
      incoming = unite(rects_[i], incoming);
      rects_[i] = rects_[--count_];
      i = 0;
    } else {
      ++i;
    }
  }
  if (count_ == kMaxRects) {
    // Full: join the new rectangle with the kept one that costs least.
    std::size_t best = 0;
    for (std::size_t i = 1; i < count_; ++i)
      if (joiningCost(rects_[i], incoming) < joiningCost(rects_[best], incoming)) best = i;
    incoming = unite(rects_[best], incoming);
    rects_[best] = rects_[--count_];
  }
  rects_[count_++] = incoming;
}

}  // namespace orvelt
