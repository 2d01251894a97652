/*
 * Decodes a PNG to 24-bit RGB with libpng's simplified interface and replaces each pixel by the
 * index of the palette entry of exactly that colour, or -1. One function accepts only the size of
 * the screen and answers a failure with an empty vector; the other takes any size and leaves width
 * and height at 0.
 */
#include "support/png_reader.h"

#include <png.h>

#include "platform/colors.h"
#include "platform/screen.h"

namespace orvelt::testing {

std::vector<int> ReadDumpPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which computes the buffer from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  // A wrong size is refused before any pixel is decoded.
  if (image.width != kScreenWidth || image.height != kScreenHeight ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  std::vector<int> indices;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const std::uint32_t colour = (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
    int index = -1;
    for (int k = 0; k < 16; ++k)
      if (kPalette[k].packed() == colour) index = k;
    indices.push_back(index);
  }
  return indices;
}

}  // namespace orvelt::testing

namespace orvelt::testing {

PngPicture ReadPng(const std::string& path) {
  PngPicture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return picture;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.reserve(rgb.size() / 3);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    // Red ends up in the highest byte: 255, 0, 0 becomes 0xFF0000.
    const std::uint32_t colour = (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
    int index = -1;
    for (int k = 0; k < 16; ++k)
      if (kPalette[k].packed() == colour) index = k;
    picture.pixels.push_back(index);
  }
  return picture;
}

}  // namespace orvelt::testing
