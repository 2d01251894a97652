#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct PageTexts {
};

extern const PageTexts pageTextsEn;
extern const PageTexts pageTextsNl;

}  // namespace orvelt
