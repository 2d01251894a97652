#pragma once
// The four essays of menu items 1 to 4: titles and body lines of every page, in each edition.
#include <array>
#include <string_view>
#include <vector>

namespace orvelt {

struct TextPage {
  std::string_view title;              // row 1, column 15
  std::vector<std::string_view> body;  // from row 3, one line a row; "" leaves a row empty
};

struct PageTexts {
  std::array<TextPage, 3> geometry;
  std::array<TextPage, 3> soundAndLight;
  std::array<TextPage, 4> spaceTime;
  std::array<TextPage, 2> hippoThesis;
};

// The geometry topic's third page switches to light grey for its formula block at this body line.
inline constexpr std::size_t kGeometryFormulaLine = 15;

extern const PageTexts pageTextsEn;
extern const PageTexts pageTextsNl;
extern const PageTexts pageTextsDe;

}  // namespace orvelt
