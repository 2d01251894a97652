#pragma once
// The 16 colours of the standard palette: their names, for drawing (drawing in black erases), and
// their red, green and blue, the one table every backend shows them by.
#include <array>
#include <cstdint>

namespace orvelt {

namespace palette {

inline constexpr int kBlack = 0;
inline constexpr int kErase = kBlack;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

}  // namespace palette

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  // As 0xRRGGBB.
  constexpr std::uint32_t packed() const {
    return std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | std::uint32_t{blue};
  }
};

// The colour of each palette index.
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  // black
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0xAA, 0x00},  // green
    {0x00, 0xAA, 0xAA},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xAA, 0x00, 0xAA},  // magenta
    {0xAA, 0x55, 0x00},  // brown
    {0xAA, 0xAA, 0xAA},  // light grey
    {0x55, 0x55, 0x55},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x55, 0xFF, 0x55},  // light green
    {0x55, 0xFF, 0xFF},  // light cyan
    {0xFF, 0x55, 0x55},  // light red
    {0xFF, 0x55, 0xFF},  // light magenta
    {0xFF, 0xFF, 0x55},  // yellow
    {0xFF, 0xFF, 0xFF},  // white
}};

}  // namespace orvelt
