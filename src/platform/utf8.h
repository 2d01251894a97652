#pragma once
// UTF-8 to code points and back: the catalogues and the key script are UTF-8 text.
#include <string>
#include <string_view>

namespace orvelt {

// Decodes UTF-8; a malformed byte stands for itself (as Latin-1), so no input is lost.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

// The length (1 to 4) of the well-formed UTF-8 sequence that `text` starts with, or 0 when it
// starts malformed: a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a code point beyond U+10FFFF. An empty text gives 0.
std::size_t wellFormedUtf8Length(std::string_view text);

}  // namespace orvelt
