#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct SpacetimeTexts {
};

extern const SpacetimeTexts spacetimeTextsEn;
extern const SpacetimeTexts spacetimeTextsNl;

}  // namespace orvelt
