#pragma once
// Reads an animated GIF back as a viewer shows it: each frame drawn over what the frames before
// it left, in the program's palette indices.
#include <functional>
#include <string>
#include <vector>

namespace orvelt::testing {

struct GifFrame {
  const std::vector<int>& pixels;  // the whole picture after this frame, row by row; -1: no palette colour
  int centiseconds;                // how long it is shown
  int left = 0, top = 0, width = 0, height = 0;  // the part of the picture this frame drew
  int pictureWidth = 0;                          // the row length of `pixels`
};

struct GifInfo {
  bool ok = false;
  std::string error;
  int width = 0, height = 0;
  bool paletteIsTheProgramsColours = false;  // a global colour table of exactly the 16 colours
  bool loops = false;                        // a NETSCAPE2.0 block asking for endless repeats
  int frames = 0;
};

// Calls `each` for every frame, in order. Frames that ask to be cleared away after they are shown
// are not read: the program's GIFs leave each frame under the next.
GifInfo ReadGif(const std::string& path, const std::function<void(const GifFrame&)>& each);

}  // namespace orvelt::testing
