/*
 * Puts words into the numbered blanks of a wording in a single pass from left to right, which lets
 * each edition place the blanks where its own sentence needs them.
 */
#include "text/command_line_texts.h"

namespace orvelt {

// With the words "a.txt" and "disk full", "cannot write %1: %2" becomes "cannot write a.txt: disk
// full". Inserted words are not scanned again, so a file name that contains "%2" comes out as it
// is.
std::string fillBlanks(std::string_view wording, const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < wording.size(); ++i) {
    // At the last character `next` is a NUL, which matches neither case below, so a closing "%" is
    // copied as it stands and nothing is read past the end.
    const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
    // Tested before the blanks, and both signs are consumed: "%%1" gives the text "%1", not a
    // percent sign followed by the first word.
    if (wording[i] == '%' && next == '%') {
      out += '%';
      ++i;
    } else if (wording[i] == '%' && next >= '1' && next <= '9') {
      // One digit only, counted from 1: "%1" takes words[0], and "%10" is the first word followed
      // by a 0. "%0" is no blank and stays in the text.
      const auto k = static_cast<std::size_t>(next - '1');
      // A blank without a word disappears from the output; the digit is skipped either way.
      if (k < words.size()) out += words[k];
      ++i;
    } else {
      out += wording[i];
    }
  }
  return out;
}

}  // namespace orvelt
