#pragma once
// The strip of the item-7 light clocks, as the tests of both demonstrations look at it.
#include "support/session.h"

namespace orvelt::testing {

// The animation's window: x from -6.5 to 253.5, y from -50 to 150.
inline WindowMapping StripWindow() { return WindowOf(-6.5f, -50, 253.5f, 150); }

// How many pixels of the clock strip between world x = x1 and x2 (0 <= y <= 100) have `color`.
inline int PixelsInStrip(const Pause& p, float x1, float x2, int color) {
  const WindowMapping w = StripWindow();
  int count = 0;
  for (int y = static_cast<int>(w.pixelY(100)); y <= static_cast<int>(w.pixelY(0)); ++y)
    for (int x = static_cast<int>(w.pixelX(x1)); x <= static_cast<int>(w.pixelX(x2)); ++x)
      count += p.pixel(x, y) == color;
  return count;
}

}  // namespace orvelt::testing
