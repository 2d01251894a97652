#pragma once
// UTF-8 to code points and back: the catalogues and the key script are UTF-8 text.
#include <string>
#include <string_view>

namespace orvelt {

// Decodes UTF-8; a malformed byte stands for itself (as Latin-1), so no input is lost.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

}  // namespace orvelt
