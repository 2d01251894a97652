#pragma once
// Where the 640x480 picture stands in a window: enlarged by the largest whole factor that fits
// (at least 1, so that a small window shows the middle), centred, black bars around.
#include <algorithm>

#include "platform/screen.h"

namespace orvelt {

struct Letterbox {
  int scale = 1;
  int left = 0, top = 0;  // the picture's top left corner in the window; negative when cut
};

inline int floorHalf(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

inline Letterbox letterboxFor(int windowWidth, int windowHeight) {
  Letterbox box;
  box.scale = std::max(1, std::min(windowWidth / kScreenWidth, windowHeight / kScreenHeight));
  box.left = floorHalf(windowWidth - kScreenWidth * box.scale);
  box.top = floorHalf(windowHeight - kScreenHeight * box.scale);
  return box;
}

}  // namespace orvelt
