#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct DilatationTexts {
};

extern const DilatationTexts dilatationTextsEn;
extern const DilatationTexts dilatationTextsNl;

}  // namespace orvelt
