#include "platform/output/png_writer.h"

#include <png.h>

#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/output/enlarge.h"
#include "platform/user_message.h"

namespace orvelt {

namespace {

// zlib's level 6: within a sixth of the smallest files for a small part of level 9's time.
constexpr int kCompressionLevel = 6;

// Packs two palette indices a byte, as a 4-bit PNG holds them.
void packRow(const std::uint8_t* row, std::size_t width, png_byte* out) {
  for (std::size_t i = 0; i + 1 < width; i += 2) *out++ = static_cast<png_byte>((row[i] << 4) | (row[i + 1] & 15));
}

// libpng's own handlers print its complaints on stderr: these keep them for the one message.
struct Complaint {
  std::string text = "error";
};

void onError(png_structp png, png_const_charp message) {
  if (auto* complaint = static_cast<Complaint*>(png_get_error_ptr(png))) complaint->text = message;
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

}  // namespace

std::string encodeScreenPng(const Pixels& pixels, int scale) {
  std::string bytes;
  Complaint complaint;
  const int width = kScreenWidth * scale, height = kScreenHeight * scale;
  // Each screen row packed once, enlarged; the N rows of a block share it. All of it is ready
  // before libpng may jump back here.
  const std::size_t rowBytes = static_cast<std::size_t>(width) / 2;
  std::vector<png_byte> packed(rowBytes * kScreenHeight);
  std::vector<std::uint8_t> wide;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * kScreenWidth];
    if (scale > 1) {
      enlargeRow(row, kScreenWidth, scale, wide);
      row = wide.data();
    }
    packRow(row, static_cast<std::size_t>(width), &packed[static_cast<std::size_t>(y) * rowBytes]);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) rows[y] = &packed[static_cast<std::size_t>(y / scale) * rowBytes];

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &complaint, &onError, &onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw MessageError(MessageId::UnexpectedFailure, {"libpng: out of memory"});
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw MessageError(MessageId::UnexpectedFailure, {"libpng: " + complaint.text});
  }
  png_set_write_fn(png, &bytes, &append, &noFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = kPalette[i].red;
    palette[i].green = kPalette[i].green;
    palette[i].blue = kPalette[i].blue;
  }
  png_set_PLTE(png, info, palette, 16);
  // Filters only cost time on an indexed picture of flat colours.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kCompressionLevel);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace orvelt
