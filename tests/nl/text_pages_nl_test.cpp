// The Dutch essays of menu items 1 to 4: the shape of every page, and what a user sees when
// paging through them in the Dutch edition.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "shell/cues.h"
#include "support/session.h"
#include "text/catalogue.h"
#include "text/page_texts.h"

namespace orvelt::testing {
namespace {

// The limit is inclusive: a row holds 80 characters, so a body line of exactly 80 still passes.
constexpr int kMaxLineLength = 80;
constexpr int kCellWidth = 8, kCellHeight = 16;
const std::string kTitleIndent(14, ' ');  // titles start in column 15

// Every Dutch page: its title and the figures fixed for its body in this edition.
struct PageShape {
  // A reference, not a copy, so the catalogue has to outlive the table built in DutchPages.
  const TextPage& page;
  std::string_view title;
  std::size_t bodyLines;
  std::vector<std::size_t> emptyLines;  // counted from 1, the body line on row 3
};

const std::vector<PageShape>& DutchPages() {
  const PageTexts& nl = catalogue().pages;
  // Built once, on the first call, and kept for the whole run because Topics hands out spans into
  // it. The order counts too: Topics cuts this table into topics by position.
  static const std::vector<PageShape> pages = {
      {nl.geometry[0], "RELATIVITEIT: meetkunde            1/3", 23, {4, 11, 17, 21}},
      {nl.geometry[1], "RELATIVITEIT: meetkunde            2/3", 25, {5, 14, 21}},
      {nl.geometry[2], "RELATIVITEIT: meetkunde            3/3", 24, {2, 9, 13, 14, 16, 21}},
      {nl.soundAndLight[0], "RELATIVITEIT: klank en licht       1/3", 21, {5, 12, 15}},
      {nl.soundAndLight[1], "RELATIVITEIT: klank en licht       2/3", 24, {7, 14, 18}},
      {nl.soundAndLight[2], "RELATIVITEIT: klank en licht       3/3", 10, {5}},
      {nl.spaceTime[0], "RELATIVITEIT: ruimtetijd           1/4", 22, {7, 15}},
      {nl.spaceTime[1], "RELATIVITEIT: ruimtetijd           2/4", 21, {3, 7, 13}},
      {nl.spaceTime[2], "RELATIVITEIT: ruimtetijd           3/4", 24, {4, 9, 14}},
      {nl.spaceTime[3], "RELATIVITEIT: ruimtetijd           4/4", 20, {7, 13, 19}},
      {nl.hippoThesis[0], "RELATIVITEIT: een hippo-these      1/2", 18, {5, 12}},
      {nl.hippoThesis[1], "RELATIVITEIT: een hippo-these      2/2", 20, {8, 16}},
  };
  return pages;
}

bool Contains(const std::vector<std::size_t>& lines, std::size_t line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DutchPages, EveryPageHasItsTitleItsLineCountAndItsEmptyLines) {
  for (const PageShape& shape : DutchPages()) {
    SCOPED_TRACE(shape.title);
    EXPECT_EQ(shape.page.title, shape.title);
    // Has to stop the test rather than just report, since the loop below indexes the body up to
    // bodyLines. A wrong count therefore also leaves the pages after this one unchecked.
    ASSERT_EQ(shape.page.body.size(), shape.bodyLines);
    for (std::size_t line = 1; line <= shape.bodyLines; ++line) {
      SCOPED_TRACE("body line " + std::to_string(line));
      const std::string_view text = shape.page.body[line - 1];
      const std::u32string characters = decodeUtf8(text);
      // Works both ways: an empty line that is not listed fails, and so does a listed line that
      // has text. A line of blanks counts as text here and is caught by the trailing blank check.
      EXPECT_EQ(text.empty(), Contains(shape.emptyLines, line)) << text;
      // Characters, not bytes: an accented letter is two bytes of UTF-8 but one cell on screen.
      EXPECT_LE(characters.size(), std::size_t{kMaxLineLength}) << text;
      // The screen's font has the Latin-1 letters and nothing beyond them.
      for (char32_t c : characters) EXPECT_TRUE(c >= 0x20 && c <= 0xFF) << text;
      // The test for empty has to come first, because back() must not be called on an empty view.
      EXPECT_FALSE(!text.empty() && text.back() == ' ') << "trailing blank: " << text;
    }
  }
}

TEST(DutchPages, GeometryFormulaBlockHoldsTheCatalogueLines) {
  const std::vector<std::string_view>& body = catalogue().pages.geometry[2].body;
  ASSERT_EQ(body.size(), 24u);
  EXPECT_EQ(body[0], "Meten en kijken: verwarring over waarnemen.");
  // kGeometryFormulaLine counts from 1 like emptyLines, hence the minus 1 for the index.
  EXPECT_EQ(body[kGeometryFormulaLine - 1], "Voor wie het interesseert volgen hier formules.");
  const std::vector<std::string_view> formulas = {
      "Gegeven      : Eigenlengte L0; Meetsnelheid beta=v/c",
      "Meetlengte   : L=L0*SQR(1-beta*beta)",
      "Kijklengten  : nadering=L/(1-beta)   ; verwijdering=L/(1+beta)",
      "Kijksnelheden: nadering=beta/(1-beta); verwijdering=beta/(1+beta)",
  };
  EXPECT_EQ(std::vector<std::string_view>(body.begin() + 16, body.begin() + 20), formulas);
  for (std::size_t line : {22u, 23u, 24u}) EXPECT_FALSE(body[line - 1].empty()) << line;
}

TEST(DutchPages, BodiesUseTheDutchAccents) {
  std::u32string all;
  for (const PageShape& shape : DutchPages())
    for (std::string_view line : shape.page.body) all += decodeUtf8(line);
  // All pages are joined first, so each letter needs to occur just once somewhere in the essays.
  // The glyph test at the end depends on this for two of them.
  for (char32_t letter : {U'è', U'ë', U'é'})
    EXPECT_NE(all.find(letter), std::u32string::npos) << encodeUtf8(std::u32string(1, letter));
}

// One topic as the menu runs it: the item's key, then one space bar per page.
struct Topic {
  char item;
  std::span<const TextPage> pages;
  std::span<const PageShape> shapes;
};

std::vector<Topic> Topics() {
  const std::vector<PageShape>& all = DutchPages();
  const std::span<const PageShape> shapes(all);
  // Offset and count into the table of DutchPages: 3 + 3 + 4 + 2 covers its 12 entries. Adding or
  // moving a page there means changing these numbers as well.
  return {{'1', catalogue().pages.geometry, shapes.subspan(0, 3)},
          {'2', catalogue().pages.soundAndLight, shapes.subspan(3, 3)},
          {'3', catalogue().pages.spaceTime, shapes.subspan(6, 4)},
          {'4', catalogue().pages.hippoThesis, shapes.subspan(10, 2)}};
}

Session RunTopic(const Topic& topic) {
  // For item 3 with its four pages this gives a 3, Enter and four spaces.
  return RunSession(std::string(1, topic.item) + "\n" + std::string(topic.pages.size(), ' '));
}

TEST(DutchPagesOnScreen, EachTopicShowsItsPagesRowByRowAboveTheDutchSpacePrompt) {
  for (const Topic& topic : Topics()) {
    SCOPED_TRACE(std::string("item ") + topic.item);
    const Session s = RunTopic(topic);
    const std::vector<const Pause*> pages = s.pausesOf("space");
    ASSERT_EQ(pages.size(), topic.shapes.size());
    // Once for the whole run, however many pages the topic has.
    EXPECT_EQ(std::count(s.cues.begin(), s.cues.end(), std::string(CueAsk)), 1);
    for (std::size_t k = 0; k < pages.size(); ++k) {
      const Pause& screen = *pages[k];
      const PageShape& shape = topic.shapes[k];
      SCOPED_TRACE(shape.title);
      EXPECT_EQ(screen.row(1), kTitleIndent + std::string(shape.title));
      EXPECT_EQ(screen.rowColor(1), 11);
      EXPECT_EQ(screen.row(2), "");
      const bool formulaPage = topic.item == '1' && k == 2;
      for (std::size_t line = 1; line <= shape.bodyLines; ++line) {
        const int row = static_cast<int>(line) + 2;
        EXPECT_EQ(screen.row(row), shape.page.body[line - 1]) << "row " << row;
        // An empty line has no text whose colour could be checked; its row was already compared
        // above.
        if (Contains(shape.emptyLines, line)) continue;
        // On the third geometry page the colour changes at the formula heading and stays 7 to the
        // end of the page, including the lines after the formulas.
        const int colour = formulaPage && line >= kGeometryFormulaLine ? 7 : 15;
        EXPECT_EQ(screen.rowColor(row), colour) << "row " << row;
      }
      // For the page of 10 lines this covers rows 13 to 27. For the page of 25 it would start at
      // 28, so the loop does not run.
      for (int row = static_cast<int>(shape.bodyLines) + 3; row <= 27; ++row)
        EXPECT_EQ(screen.row(row), "") << "row " << row;
      EXPECT_EQ(screen.row(28), " -> SPATIE");
    }
  }
}

TEST(DutchPagesOnScreen, LongestPageEndsOnRow27DirectlyAboveTheSpacePrompt) {
  const Session s = RunSession("1\n   ");
  const std::vector<const Pause*> pages = s.pausesOf("space");
  ASSERT_EQ(pages.size(), 3u);
  const Pause& second = *pages[1];
  EXPECT_EQ(second.row(1), kTitleIndent + "RELATIVITEIT: meetkunde            2/3");
  // Without this, the comparison below would also pass if row and body line were both empty.
  EXPECT_NE(second.row(27), "");
  EXPECT_EQ(second.row(27), catalogue().pages.geometry[1].body[24]);
  EXPECT_EQ(second.row(28), " -> SPATIE");
  EXPECT_EQ(second.rowColor(28), 11);
}

// The pixels of one text cell, row by row.
std::vector<int> CellPixels(const Pause& screen, int row, int column) {
  std::vector<int> pixels;
  // Rows and columns count from 1, pixels from 0: row 3, column 2 covers y 32 to 47 and x 8 to 15.
  for (int y = (row - 1) * kCellHeight; y < row * kCellHeight; ++y)
    for (int x = (column - 1) * kCellWidth; x < column * kCellWidth; ++x)
      pixels.push_back(screen.pixel(x, y));
  return pixels;
}

TEST(DutchPagesOnScreen, AccentedLettersAppearOnTheGridAndAsTheirOwnGlyphs) {
  for (char32_t letter : {U'è', U'ë'}) {
    const std::string utf8 = encodeUtf8(std::u32string(1, letter));
    SCOPED_TRACE(utf8);
    // The first page and line that use the letter, and the screen position that line gets.
    bool found = false;
    for (const Topic& topic : Topics()) {
      // Once a line is found, the two inner loops stop, and the remaining topics pass through
      // without doing anything.
      for (std::size_t k = 0; k < topic.pages.size() && !found; ++k) {
        const std::vector<std::string_view>& body = topic.pages[k].body;
        for (std::size_t line = 0; line < body.size() && !found; ++line) {
          const std::u32string text = decodeUtf8(body[line]);
          const std::size_t at = text.find(letter);
          const std::size_t plainE = text.find(U'e');
          // The line must also hold a plain e to compare with. Both positions are counted in
          // decoded characters, so adding 1 gives the screen column even after other accented
          // letters.
          if (at == std::u32string::npos || plainE == std::u32string::npos) continue;
          found = true;
          const int row = static_cast<int>(line) + 3;
          // Runs only for the line that was found, so at most one session per letter.
          const Session s = RunTopic(topic);
          const Pause& screen = *s.pausesOf("space").at(k);
          const TextCell& cell = screen.cell(row, static_cast<int>(at) + 1);
          EXPECT_EQ(cell.character, letter);
          // Holds as long as the first match lies outside the formula block, whose text has colour
          // 7. The search for lit pixels below looks for 15 as well.
          EXPECT_EQ(cell.color, 15);
          EXPECT_NE(screen.row(row).find(utf8), std::string::npos);
          // The accent is drawn: the cell differs from a plain "e" on the same row.
          const std::vector<int> accented = CellPixels(screen, row, static_cast<int>(at) + 1);
          const std::vector<int> plain = CellPixels(screen, row, static_cast<int>(plainE) + 1);
          EXPECT_NE(accented, plain);
          // ... and has lit pixels above the top of the plain letter, where an accent sits.
          const auto firstLit = [](const std::vector<int>& pixels) {
            return std::find(pixels.begin(), pixels.end(), 15) - pixels.begin();
          };
          // Dividing by the cell width turns an index into a pixel row: 33 and 35 both give row 4.
          // Comparing bare indices would let a shift to the left pass as higher. A cell with
          // nothing lit gives 128 / 8 = 16, below every real row.
          EXPECT_LT(firstLit(accented) / kCellWidth, firstLit(plain) / kCellWidth);
        }
      }
    }
    // If no line qualified, none of the checks above would have run and the test would pass
    // without having looked at a glyph.
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace orvelt::testing
