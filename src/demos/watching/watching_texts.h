#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct WatchingTexts {
};

extern const WatchingTexts watchingTextsEn;
extern const WatchingTexts watchingTextsNl;

}  // namespace orvelt
