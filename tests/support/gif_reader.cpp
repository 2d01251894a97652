/*
 * Decodes a GIF file into whole pictures of palette indices. The file is read completely first;
 * then each frame is painted over one running canvas and passed to the caller's callback in order,
 * so a frame covering only part of the picture still arrives complete. A failure returns early
 * with an error text, by which time earlier frames may already have been delivered.
 */
#include "support/gif_reader.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>

#include "platform/colors.h"
#include "platform/screen.h"

namespace orvelt::testing {

namespace {

// The palette index of each entry of a colour table; -1 for a colour not among the 16.
std::vector<int> paletteIndices(const ColorMapObject* map) {
  std::vector<int> indices;
  // Without a table the list stays empty, and each opaque pixel looked up in it becomes -1.
  if (!map) return indices;
  for (int i = 0; i < map->ColorCount; ++i) {
    const GifColorType& c = map->Colors[i];
    const std::uint32_t rgb = (c.Red << 16) | (c.Green << 8) | c.Blue;
    int index = -1;
    for (int k = 0; k < 16; ++k)
      if (kPalette[k].packed() == rgb) index = k;
    indices.push_back(index);
  }
  return indices;
}

}  // namespace

GifInfo ReadGif(const std::string& path, const std::function<void(const GifFrame&)>& each) {
  GifInfo info;
  int error = 0;
  std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpenFileName(path.c_str(), &error),
                                                          [](GifFileType* g) { DGifCloseFile(g, nullptr); });
  if (!gif) {
    info.error = GifErrorString(error);
    return info;
  }
  if (DGifSlurp(gif.get()) == GIF_ERROR) {
    info.error = GifErrorString(gif->Error);
    return info;
  }
  info.width = gif->SWidth;
  info.height = gif->SHeight;
  const std::vector<int> global = paletteIndices(gif->SColorMap);
  // The size test comes first, so a missing or shorter global table gives false even if its
  // entries match.
  info.paletteIsTheProgramsColours = global.size() == 16;
  for (std::size_t i = 0; i < global.size(); ++i) info.paletteIsTheProgramsColours &= global[i] == static_cast<int>(i);
  // giflib keeps the blocks before a frame with that frame: the loop block comes before the first.
  if (gif->ImageCount > 0) {
    const SavedImage& first = gif->SavedImages[0];
    // Stops one block early because the name and its data are neighbouring blocks; the data 1, 0,
    // 0 is a repeat count of zero, which means endless.
    for (int b = 0; b + 1 < first.ExtensionBlockCount; ++b) {
      const ExtensionBlock& e = first.ExtensionBlocks[b];
      const ExtensionBlock& next = first.ExtensionBlocks[b + 1];
      if (e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 && std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0 &&
          next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0)
        info.loops = true;
    }
  }
  std::vector<int> canvas(static_cast<std::size_t>(info.width) * info.height, -1);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& d = image.ImageDesc;
    GraphicsControlBlock control{};
    // Set beforehand for frames without a control block: a zero left here would make index 0
    // transparent.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    const std::vector<int> local = d.ColorMap ? paletteIndices(d.ColorMap) : global;
    // Must precede the painting, which writes to the canvas unchecked.
    if (d.Left < 0 || d.Top < 0 || d.Left + d.Width > info.width || d.Top + d.Height > info.height) {
      info.error = "frame " + std::to_string(i + 1) + " lies outside the picture";
      return info;
    }
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const int value = image.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
        if (value == control.TransparentColor) continue;
        // In a picture 10 wide, pixel (3, 0) of a frame at left 2, top 1 lands at 1*10 + 2 + 3 =
        // 15.
        canvas[static_cast<std::size_t>(d.Top + y) * info.width + d.Left + x] =
            value < static_cast<int>(local.size()) ? local[value] : -1;
      }
    if (control.DisposalMode != DISPOSAL_UNSPECIFIED && control.DisposalMode != DISPOSE_DO_NOT) {
      info.error = "frame " + std::to_string(i + 1) + " is to be cleared away";
      return info;
    }
    each(GifFrame{canvas, control.DelayTime, d.Left, d.Top, d.Width, d.Height, info.width});
    ++info.frames;
  }
  info.ok = true;
  return info;
}

}  // namespace orvelt::testing
