#pragma once
// The handout's lines with their blanks filled: the values a run published, written the way the
// edition writes decimals.
#include <string>
#include <string_view>
#include <vector>

#include "platform/output/worksheet_record.h"

namespace orvelt {

// The paper's scale: a pixel of the picture is this long on the sheet.
inline constexpr double kMillimetresPerPixel = 0.25;

// `value` rounded to `decimals` places, with `mark` as the decimal mark; never "-0.000".
std::string formatDecimal(double value, int decimals, char mark);

// Fills the blanks {name}, {name:N} and {name mm} (see platform/sheet_texts.h) from `values`; a
// blank with no value stays visible as "{name?}".
std::string fillValues(std::string_view line, const NamedValues& values, char mark);

// Whether every blank of `line` has a value in `values`.
bool fillsFrom(std::string_view line, const NamedValues& values);

// Fills the blanks %1 to %9 of a wording with `words`.
std::string fillWords(std::string_view wording, const std::vector<std::string>& words);

// Everything a run's lines may name: its inputs, then each screen's values (a later screen's
// value of the same name counts).
NamedValues valuesOfRun(const SheetRun& run);

}  // namespace orvelt
