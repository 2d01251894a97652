#pragma once
// Where the 640x480 picture stands in a window: enlarged by the largest whole factor that fits
// (at least 1, so that a small window shows the middle), centred, black bars around. In full
// screen, where that factor fills less than three quarters of the screen's height (1x on a
// 1024x768 projector), the picture is enlarged by the largest factor that fits instead, nearest
// neighbour: each picture pixel then covers a block whose sides differ by one device pixel at most.
#include <algorithm>

#include "platform/screen.h"

namespace orvelt {

struct Letterbox {
  int width = kScreenWidth, height = kScreenHeight;  // the picture's size in the window
  int left = 0, top = 0;  // the picture's top left corner in the window; negative when cut
  // The picture's column and row under the centre of a window pixel inside it, and the first
  // window pixel of a picture column or row (kScreenWidth, kScreenHeight: the end).
  int columnAt(int x) const { return along(x - left, width, kScreenWidth); }
  int rowAt(int y) const { return along(y - top, height, kScreenHeight); }
  int xOfColumn(int column) const { return left + firstOf(column, width, kScreenWidth); }
  int yOfRow(int row) const { return top + firstOf(row, height, kScreenHeight); }

 private:
  static int along(int offset, int size, int pictureSize) {
    return static_cast<int>((2LL * offset + 1) * pictureSize / (2LL * size));
  }
  static int firstOf(int index, int size, int pictureSize) {
    return static_cast<int>((static_cast<long long>(index) * size - pictureSize / 2 + pictureSize - 1) / pictureSize);
  }
};

inline int floorHalf(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

// `fill`: full screen without --sharp.
inline Letterbox letterboxFor(int windowWidth, int windowHeight, bool fill = false) {
  Letterbox box;
  const int scale = std::max(1, std::min(windowWidth / kScreenWidth, windowHeight / kScreenHeight));
  box.width = kScreenWidth * scale;
  box.height = kScreenHeight * scale;
  if (fill && 4 * box.height < 3 * windowHeight) {
    // The largest factor that fits, the aspect kept.
    if (static_cast<long long>(windowWidth) * kScreenHeight <= static_cast<long long>(windowHeight) * kScreenWidth) {
      box.width = windowWidth;
      box.height = static_cast<int>(static_cast<long long>(windowWidth) * kScreenHeight / kScreenWidth);
    } else {
      box.height = windowHeight;
      box.width = static_cast<int>(static_cast<long long>(windowHeight) * kScreenWidth / kScreenHeight);
    }
  }
  box.left = floorHalf(windowWidth - box.width);
  box.top = floorHalf(windowHeight - box.height);
  return box;
}

}  // namespace orvelt
