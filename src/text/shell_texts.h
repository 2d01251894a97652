#pragma once
// The texts of the main menu, the exit question, the velocity dialog and the space prompt.
#include <array>
#include <string_view>

namespace orvelt {

// The credit line under the banner, the same in both editions: the program's name and version
// (kept equal to the project's) and the interval that every frame of the diagrams shares, in
// symbols that read alike in either language.
inline constexpr std::string_view kCreditLine = "ORVELT 1.0.0     (ct)^2 - x^2 = (ct')^2 - x'^2";

// The 12 blanks that erase the space prompt.
inline constexpr std::string_view kSpacePromptEraser = "            ";

struct MenuLine {
  int row;
  int color;
  std::string_view text;
};

struct ShellTexts {
  std::string_view banner;          // row 3, also on the velocity dialog
  std::array<MenuLine, 14> menu;    // rows 7 to 25; the rows between stay blank
  std::string_view choicePrompt;    // row 27
  std::string_view exitPrompt;      // the line below the choice prompt
  std::string_view velocityPrompt;  // row 8 of the velocity dialog
  std::string_view spacePrompt;     // row 28
  // The window's and the page's title in an item: %1 the program's title ("ORVELT (English)"),
  // %2 the item, %3 its screen, %4 its number of screens where that is fixed.
  std::string_view titleAtScreenOf;
  std::string_view titleAtScreen;
  std::string_view titleFrozen;     // added while an animation is frozen
};

extern const ShellTexts shellTextsEn;
extern const ShellTexts shellTextsNl;
extern const ShellTexts shellTextsDe;

}  // namespace orvelt
