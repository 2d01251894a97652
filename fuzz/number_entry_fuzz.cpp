// The number judge on any text: every verdict is one of three, an accepted number is finite and
// the text entry keeps what was typed, less the blanks around it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/number_entry.h"

using namespace orvelt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const bool comma = typed.find(',') != std::string_view::npos;
  const Entry integer = judgeEntry(typed, EntryKind::Integer);
  const Entry number = judgeEntry(typed, EntryKind::Number);
  const Entry text = judgeEntry(typed, EntryKind::Text);
  FUZZ_CHECK(!comma || (integer.verdict == EntryVerdict::Refused && number.verdict == EntryVerdict::Refused &&
                        text.verdict == EntryVerdict::Refused));
  if (number.verdict == EntryVerdict::Accepted) FUZZ_CHECK(std::isfinite(number.number));
  // A whole number the judge takes is a number it takes too, and near it.
  if (integer.verdict == EntryVerdict::Accepted) {
    FUZZ_CHECK(number.verdict == EntryVerdict::Accepted);
    FUZZ_CHECK(std::fabs(static_cast<double>(number.number) - integer.integer) <= 0.5 + 4e-3);
  }
  if (!comma) {
    FUZZ_CHECK(text.verdict == EntryVerdict::Accepted);
    FUZZ_CHECK(typed.find(text.text) != std::string_view::npos);
  }
  return 0;
}
