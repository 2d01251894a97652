#pragma once
// The 16 colours as they are printed: the screen's black is the paper, its white the ink, and every
// other colour a darker print colour of the same kind, each told apart from every other (CIEDE2000
// of at least 10) and at least 3:1 against the paper.
#include <array>
#include <cstdint>

namespace orvelt {

inline constexpr std::array<std::uint32_t, 16> kPrintPalette = {
    0xFFFFFF,  // black: the paper
    0x0000AA, 0x007A00, 0x007A7A, 0xAA0000, 0xAA00AA, 0x8B4500, 0x808080,
    0x404040, 0x4D4DFF, 0x2E9E2E, 0x008BA8, 0xE0302F, 0xD332D3, 0xA08000,
    0x000000,  // white: the ink
};

}  // namespace orvelt
