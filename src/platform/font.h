#pragma once
// The 8x16 glyphs of the text grid, for the code points U+0020 to U+00FF (Latin-1).
#include <array>
#include <cstdint>

namespace orvelt {

using Glyph = std::array<std::uint8_t, 16>;  // one byte a pixel row, most significant bit left

inline constexpr char32_t kFirstGlyph = 0x20;
inline constexpr std::size_t kGlyphCount = 0x100 - kFirstGlyph;

extern const std::array<Glyph, kGlyphCount> kGlyphs;

// What the line input takes: the characters the font can show. Other control keys (the rest of
// C0, DEL, C1) and characters beyond Latin-1 would be echoed as blanks or "?" yet stored as
// something else, so they count as not pressed at all.
inline bool fontShows(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

// The glyph for a code point; characters outside Latin-1 show as "?".
inline const Glyph& glyphFor(char32_t c) {
  if (c < kFirstGlyph) return kGlyphs[0];
  if (c > 0xFF) return kGlyphs[U'?' - kFirstGlyph];
  return kGlyphs[c - kFirstGlyph];
}

}  // namespace orvelt
