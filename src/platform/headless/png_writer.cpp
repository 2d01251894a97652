/*
 * Packs the screen's pixels two to a byte and has libpng write them as a 16-colour palette PNG.
 * libpng reports an error by jumping back to the setjmp point, where its structs are freed and the
 * failure becomes a MessageError; the file closes itself on every way out.
 */
#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/user_message.h"

namespace orvelt {

void writeScreenPng(const std::string& path, const Pixels& pixels) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw MessageError(MessageId::CannotWrite, {path});
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw MessageError(MessageId::CannotWrite, {path});
  }
  // Rows packed two pixels a byte, prepared before libpng may jump back here.
  std::vector<png_byte> packed(static_cast<std::size_t>(kScreenWidth / 2) * kScreenHeight);
  // The left pixel takes the high four bits, as PNG orders them: colours 3 and 12 pack to 0x3C.
  for (std::size_t i = 0; i < packed.size(); ++i)
    packed[i] = static_cast<png_byte>((pixels[2 * i] << 4) | (pixels[2 * i + 1] & 15));
  std::vector<png_bytep> rows(kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) rows[y] = &packed[static_cast<std::size_t>(y) * (kScreenWidth / 2)];
  // A jump back here runs no destructors, so whatever owns memory is declared above this line.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw MessageError(MessageId::CannotWrite, {path});
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(kPalette[i] >> 16);
    palette[i].green = static_cast<png_byte>(kPalette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(kPalette[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Bytes may still sit in the stdio buffer, and the later fclose result is dropped, so a late
  // write error is caught here.
  if (std::fflush(file.get()) != 0) throw MessageError(MessageId::CannotWrite, {path});
}

}  // namespace orvelt
