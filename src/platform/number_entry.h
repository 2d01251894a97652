#pragma once
// What the line input makes of the text a user typed, for each kind of entry.
#include <cstdint>
#include <string>
#include <string_view>

namespace orvelt {

enum class EntryKind { Integer, Number, Text };

enum class EntryVerdict {
  Accepted,
  Refused,   // not a number of the kind, something after it, or a comma: "Redo from start"
  Overflow,  // too large for the kind: "Overflow", then "Redo from start"
};

struct Entry {
  EntryVerdict verdict = EntryVerdict::Refused;
  std::int16_t integer = 0;  // EntryKind::Integer
  float number = 0;          // EntryKind::Number
  std::string text;          // EntryKind::Text
};

// Blanks around the entry are ignored; an empty entry gives 0 or the empty text. A fraction given
// for a whole number is rounded half to even.
Entry judgeEntry(std::string_view typed, EntryKind kind);

}  // namespace orvelt
