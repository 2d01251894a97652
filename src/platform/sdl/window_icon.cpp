/*
 * Decodes the PNG compiled into the program to RGBA bytes and lends them to SDL as the window's
 * icon; a failed step leaves the window unchanged.
 */
#include "platform/sdl/window_icon.h"

#include <png.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace orvelt {

extern const unsigned char kWindowIconPng[];
extern const std::size_t kWindowIconPngSize;

namespace {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

// The compiled-in PNG as 8-bit RGBA; empty when it cannot be read.
Pixels DecodeIcon() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  Pixels out;
  if (!png_image_begin_read_from_memory(&image, kWindowIconPng, kWindowIconPngSize)) return out;
  // Set before the size is taken: PNG_IMAGE_SIZE follows the format, here four bytes a pixel, so
  // 32 by 32 needs 4096.
  image.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
  Pixels icon = DecodeIcon();
  if (icon.rgba.empty()) return;
  // The surface borrows the pixels instead of copying them, so `icon` must outlive it;
  // SDL_FreeSurface leaves them to the vector.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace orvelt
