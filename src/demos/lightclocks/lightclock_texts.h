#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct LightClockTexts {
};

extern const LightClockTexts lightClockTextsEn;
extern const LightClockTexts lightClockTextsNl;

}  // namespace orvelt
