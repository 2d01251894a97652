/*
 * Checks the shell's texts against fixed lengths for the edition named by `dutch`, and the menu
 * lines also against their row and colour, which are the same in both editions. The caller must
 * pass texts and flag of one edition.
 */
#pragma once
// The lengths of the shell's texts in the catalogue table, English and Dutch: leading and trailing
// blanks count, and the dumps, which cut trailing blanks, cannot show them.
#include <gtest/gtest.h>

#include <string_view>

#include "text/shell_texts.h"

namespace orvelt::testing {

inline void ExpectShellTextLengths(const ShellTexts& t, bool dutch) {
  struct Length {
    const char* role;
    std::string_view text;
    std::size_t english, dutch;
  };
  const Length lengths[] = {
      {"banner", t.banner, 39, 37},
      {"heading, row 7", t.menu[0].text, 20, 25},
      {"item 1", t.menu[1].text, 43, 47},
      {"item 2", t.menu[2].text, 38, 38},
      {"item 3", t.menu[3].text, 39, 39},
      {"item 4", t.menu[4].text, 42, 37},
      {"heading, row 14", t.menu[5].text, 17, 17},
      {"item 5", t.menu[6].text, 36, 37},
      {"item 6", t.menu[7].text, 38, 41},
      {"item 7", t.menu[8].text, 47, 42},
      {"item 8", t.menu[9].text, 36, 29},
      {"item 9", t.menu[10].text, 33, 24},
      {"item 10", t.menu[11].text, 21, 24},
      {"heading, row 23", t.menu[12].text, 13, 15},
      {"row 25", t.menu[13].text, 15, 15},
      {"choice prompt", t.choicePrompt, 22, 21},
      {"exit prompt", t.exitPrompt, 40, 43},
      {"velocity prompt", t.velocityPrompt, 69, 67},
      {"space prompt", t.spacePrompt, 9, 10},
  };
  for (const Length& l : lengths) EXPECT_EQ(l.text.size(), dutch ? l.dutch : l.english) << l.role << ": \"" << l.text << "\"";
  // One row for each menu index, 0 to 13. A line added to the menu needs an entry here too, since
  // the loop below runs over the menu's own size.
  const int rows[] = {7, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21, 23, 25};
  for (std::size_t k = 0; k < t.menu.size(); ++k) {
    EXPECT_EQ(t.menu[k].row, rows[k]) << k;
    // Indices 0, 5 and 12 are the headings on rows 7, 14 and 23.
    EXPECT_EQ(t.menu[k].color, k == 0 || k == 5 || k == 12 ? 11 : 15) << k;
  }
}

}  // namespace orvelt::testing
