#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct TwinTexts {
};

extern const TwinTexts twinTextsEn;
extern const TwinTexts twinTextsNl;

}  // namespace orvelt
