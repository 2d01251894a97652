#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "support/session.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

// The cue strings are compared letter by letter with what follows "cue " in the trace.
constexpr const char* kCueAsk = "l21o3gp21fp21ep21d";
constexpr const char* kCueBeep = "l12o4d";
constexpr const char* kCueMenu = "l21o3ep21ep21fp21g";

// What the English edition must hold, page by page: the title, the number of body lines (up to the
// last line of text: the catalogue keeps no empty lines at the end of a page) and the
// body lines (counted from 1) that stay empty. The prose itself may be edited freely within this.
struct PageLayout {
  // Without the 14 blanks that stand before it on the screen; the screen test adds them.
  const char* title;
  std::size_t bodyLines;
  std::vector<std::size_t> emptyLines;
};

struct TopicLayout {
  const char* name;
  // A single character, typed with a newline after it to choose the topic in the menu.
  char menuKey;
  std::vector<PageLayout> pages;
  // The span owns nothing: it refers to the pages in the catalogue's storage and is good only as
  // long as they are.
  std::span<const TextPage> shown;  // what the edition's catalogue holds for the topic
};

std::vector<TopicLayout> EnglishTopics() {
  const PageTexts& texts = catalogue().pages;
  return {
      {"geometry",
       '1',
       {{"RELATIVITY: geometry            1/3", 24, {4, 11, 18, 22}},
        {"RELATIVITY: geometry            2/3", 23, {5, 13, 19}},
        {"RELATIVITY: geometry            3/3", 24, {2, 9, 13, 14, 16, 21}}},
       texts.geometry},
      {"sound and light",
       '2',
       {{"RELATIVITY: Sound and Light       1/3", 20, {5, 12, 15}},
        {"RELATIVITY: Sound and Light       2/3", 23, {8, 15, 18}},
        {"RELATIVITY: Sound and Light       3/3", 10, {5}}},
       texts.soundAndLight},
      {"space-time",
       '3',
       {{"RELATIVITY: space-time             1/4", 19, {7, 13}},
        {"RELATIVITY: space-time             2/4", 21, {3, 8, 13}},
        {"RELATIVITY: space-time             3/4", 22, {4, 9, 13, 17}},
        {"RELATIVITY: space-time             4/4", 22, {3, 9, 15, 21}}},
       texts.spaceTime},
      {"hippo-thesis",
       '4',
       {{"RELATIVITY: a hippo-thesis      1/2", 17, {5, 11}},
        {"RELATIVITY: a hippo-thesis      2/2", 20, {8, 14, 19}}},
       texts.hippoThesis},
  };
}

// Characters, not bytes: a line of the Dutch edition's kind may hold accented letters.
std::size_t CharacterCount(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are left out. An é, stored as C3 A9,
  // thus counts once: C3 is counted and A9 is not.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// False for an empty line and also for one of blanks only, so blanks cannot pass for text.
bool HoldsText(std::string_view line) { return line.find_first_not_of(' ') != std::string_view::npos; }

TEST(TextPagesEn, EveryPageKeepsItsTitleLineCountEmptyLinesAndWidth) {
  for (const TopicLayout& topic : EnglishTopics()) {
    // Fatal, like the check of the body size below, because the loops index the catalogue by the
    // counts expected here.
    ASSERT_EQ(topic.shown.size(), topic.pages.size()) << topic.name;
    for (std::size_t k = 0; k < topic.pages.size(); ++k) {
      const PageLayout& want = topic.pages[k];
      const TextPage& page = topic.shown[k];
      SCOPED_TRACE(want.title);
      EXPECT_EQ(page.title, want.title);
      ASSERT_EQ(page.body.size(), want.bodyLines);
      for (std::size_t line = 1; line <= page.body.size(); ++line) {
        const std::string_view text = page.body[line - 1];
        // `line` counts from 1 as the layout does, hence the `line - 1` when the body is indexed.
        const bool empty = std::ranges::find(want.emptyLines, line) != want.emptyLines.end();
        if (empty) {
          EXPECT_TRUE(text.empty()) << "body line " << line << " should be empty";
        } else {
          EXPECT_TRUE(HoldsText(text)) << "body line " << line << " should hold text";
        }
        EXPECT_LE(CharacterCount(text), 80u) << "body line " << line << ": " << text;
        // The test for empty comes first, since back() may not be called on an empty text. A blank
        // at the end would also make the screen test fail, because the dumped rows have their
        // trailing blanks cut.
        EXPECT_FALSE(!text.empty() && text.back() == ' ') << "body line " << line << " ends in a blank";
      }
    }
  }
}

TEST(TextPagesEn, TheThirdGeometryPageHoldsTheSubHeadingAndTheFormulaBlock) {
  const TextPage& page = catalogue().pages.geometry[2];
  ASSERT_EQ(page.body.size(), 24u);
  EXPECT_EQ(page.body[0], "Measuring and watching: confusion about observation");
  EXPECT_EQ(page.body[14], "Measuring and watching formulas, for who is interested:");
  EXPECT_EQ(page.body[16], "Given           : Proper length L0; measured velocity beta=v/c");
  EXPECT_EQ(page.body[17], "Measured length : L=L0*SQR(1-beta*beta)");
  EXPECT_EQ(page.body[18], "Watch lengths   : approach=L/(1-beta)   ; regression=L/(1+beta)");
  EXPECT_EQ(page.body[19], "Watch speeds    : approach=beta/(1-beta); regression=beta/(1+beta)");
}

// Every character of a row printed in one colour (rows without text pass).
void ExpectRowInColour(const Pause& pause, int row, int colour) {
  for (int c = 1; c <= 80; ++c) {
    const TextCell& cell = pause.cell(row, c);
    if (cell.character != U' ' && cell.color != 0) {
      ASSERT_EQ(cell.color, colour) << "row " << row << ", column " << c;
    }
  }
}

TEST(TextPagesEn, EachTopicShowsItsPagesOneBySpaceBarAndThenTheMenu) {
  for (const TopicLayout& topic : EnglishTopics()) {
    SCOPED_TRACE(topic.name);
    const std::size_t n = topic.pages.size();
    // For geometry the script is "1", a newline and three spaces. It runs out at the menu that
    // follows the last page, so the program ends with InputEnded and not by an exit.
    const Session s = RunSession(std::string(1, topic.menuKey) + "\n" + std::string(n, ' '));
    EXPECT_EQ(s.end, ProgramEnd::InputEnded);
    // The menu, one space wait per page, the menu again.
    ASSERT_EQ(s.pauses.size(), n + 2);
    EXPECT_EQ(s.pauses.front().kind, "int");
    EXPECT_EQ(s.pauses.back().kind, "int");
    EXPECT_EQ(s.pauses.back().row(3), "              RELATIVITY: the structure of space-time");
    // No frame delay passes anywhere in the run: the pages appear at once.
    EXPECT_EQ(s.totalFrames, 0);

    // CueAsk once, on the first page only; one beep per space prompt; the menu's cue at the end.
    std::vector<std::string> cues = {kCueMenu, kCueAsk};
    // Geometry gives six cues in all: the menu's, the one for asking, three beeps and the menu's
    // again.
    cues.insert(cues.end(), n, kCueBeep);
    cues.push_back(kCueMenu);
    EXPECT_EQ(s.cues, cues);

    for (std::size_t k = 0; k < n; ++k) {
      const PageLayout& want = topic.pages[k];
      // Pause 0 is the menu, so page k is found at k + 1.
      const Pause& page = s.pauses[k + 1];
      SCOPED_TRACE(want.title);
      ASSERT_EQ(page.kind, "space");
      EXPECT_EQ(page.row(1), std::string(14, ' ') + want.title);
      EXPECT_EQ(page.cell(1, 15).character, U'R');
      ExpectRowInColour(page, 1, 11);
      EXPECT_EQ(page.row(2), "");

      // Body line i on row i + 2, nothing below it down to the prompt.
      const bool formulaPage = topic.menuKey == '1' && k == 2;
      for (std::size_t line = 1; line <= want.bodyLines; ++line) {
        const int row = static_cast<int>(line) + 2;
        EXPECT_EQ(page.row(row), topic.shown[k].body[line - 1]) << "row " << row;
        ExpectRowInColour(page, row, formulaPage && line >= 15 ? 7 : 15);
      }
      // The first row below the body: with 24 lines only row 27 is left to check, with 10 lines
      // rows 13 to 27.
      for (int row = static_cast<int>(want.bodyLines) + 3; row <= 27; ++row) EXPECT_EQ(page.row(row), "");
      EXPECT_EQ(page.row(28), " -> SPACE");
      ExpectRowInColour(page, 28, 11);
    }
  }
}

TEST(TextPagesEn, AnotherKeyThanSpaceRepeatsThePromptAndTheBeepAndKeepsThePage) {
  // Item 4: an x and a Shift on page 1, a q on page 2.
  const Session s = RunSession("4\nx{shift} q ");
  // The menu, page 1 three times (on arrival, after the x and after the Shift), page 2 twice (on
  // arrival and after the q), and the menu again.
  ASSERT_EQ(s.pauses.size(), 7u);
  const std::string first = "              RELATIVITY: a hippo-thesis      1/2";
  const std::string second = "              RELATIVITY: a hippo-thesis      2/2";
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    const Pause& pause = s.pauses[p];
    // Pauses 1 to 3 are compared with pause 1 and pauses 4 and 5 with pause 4, the first showing
    // of their page.
    const Pause& pageStart = s.pauses[p <= 3 ? 1 : 4];
    EXPECT_EQ(pause.kind, "space");
    EXPECT_EQ(pause.row(1), p <= 3 ? first : second);
    for (int row = 2; row <= 27; ++row) EXPECT_EQ(pause.row(row), pageStart.row(row)) << "row " << row;
    EXPECT_EQ(pause.row(28), " -> SPACE");
  }
  EXPECT_EQ(s.pauses[6].kind, "int");
  // Five beeps for five prompts, repeated ones included, while the cue for asking sounds just
  // once.
  EXPECT_EQ(s.cues, (std::vector<std::string>{kCueMenu, kCueAsk, kCueBeep, kCueBeep, kCueBeep, kCueBeep,
                                               kCueBeep, kCueMenu}));
}

}  // namespace
}  // namespace orvelt::testing
