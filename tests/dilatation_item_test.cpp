// Menu item 7 as a whole, English edition: the two introduction screens, the keys read during
// the animations, and the item's texts held to their lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/item_text_lengths.h"
#include "support/session.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

// Keys that reach each animation: item 7, then a 0 at the first prompt for the second.
struct Procedure {
  const char* name;
  const char* keysToPrompt;
  int promptRow;
};
const Procedure kProcedures[] = {{"time dilatation", "7\n", 20}, {"length contraction", "7\n0\n", 24}};

TEST(DilatationItem, IntroductionScreensFollowTheirLayout) {
  const DilatationTexts& texts = catalogue().dilatation;
  const Session s = RunSession("7\n0\n0\n");
  ASSERT_EQ(s.pauses.size(), 4u);

  // Time dilatation: title at row 7, rows 8 and 9 empty, three lines, an empty one, three lines
  // and three empty rows (10 to 19), the prompt at row 20.
  const Pause& time = s.pauses[1];
  EXPECT_EQ(time.row(3), "              RELATIVITY: the structure of space-time");
  EXPECT_EQ(time.rowColor(3), 11);
  EXPECT_EQ(time.row(5), std::string(14, ' ') + std::string(kCreditLine));
  EXPECT_EQ(time.rowColor(5), 14);
  EXPECT_EQ(time.row(7), "              Time dilatation");
  EXPECT_EQ(time.rowColor(7), 11);
  const bool timeLines[] = {true, true, true, false, true, true, true, false, false, false};
  for (int row = 8; row <= 19; ++row) {
    const bool filled = row >= 10 && timeLines[row - 10];
    EXPECT_EQ(!time.row(row).empty(), filled) << "row " << row;
    if (filled) {
      EXPECT_EQ(time.row(row), texts.timeIntro[row - 10]) << "row " << row;
      EXPECT_EQ(time.rowColor(row), 15) << "row " << row;
    }
  }
  EXPECT_EQ(time.row(20), "           -> velocity beta (=v/c, between .02 and .98, 0=END) :");
  EXPECT_EQ(time.rowColor(20), 11);

  // Length contraction: its own banner, two title rows, rows 9 and 10 empty, then two lines, an
  // empty one, three, an empty one, four and two empty rows (11 to 23), the prompt at row 24.
  const Pause& length = s.pauses[2];
  EXPECT_EQ(length.row(3), "              RELATIVITY: space-time structure");
  EXPECT_EQ(length.row(5), std::string(14, ' ') + std::string(kCreditLine));
  EXPECT_EQ(length.row(7), "              Length contraction");
  EXPECT_EQ(length.row(8), "              and relativity of simultaneity");
  EXPECT_EQ(length.rowColor(8), 11);
  const bool lengthLines[] = {true, true, false, true, true, true, false, true, true, true, true, false, false};
  for (int row = 9; row <= 23; ++row) {
    const bool filled = row >= 11 && lengthLines[row - 11];
    EXPECT_EQ(!length.row(row).empty(), filled) << "row " << row;
    if (filled) {
      EXPECT_EQ(length.row(row), texts.lengthIntro[row - 11]) << "row " << row;
      EXPECT_EQ(length.rowColor(row), 15) << "row " << row;
    }
  }
  EXPECT_EQ(length.row(24), "           -> velocity beta (=v/c, between .02 and .98, 0=END) :");
}

TEST(DilatationItem, AnyKeyButSpaceLeavesTheAnimationAsItWas) {
  for (const Procedure& p : kProcedures) {
    SCOPED_TRACE(p.name);
    const std::string start = std::string(p.keysToPrompt) + "0.6\n";
    const Session plain = RunSession(start + "{frames 64}{shot}");
    // x, then Enter and a 5 while the clocks run: each is read and dropped in its frame; had one
    // stayed in the buffer, the next prompt would take it.
    const Session keyed = RunSession(start + "{frames 30}x{frames 3}\n{frames 1}5{frames 30}{shot}{frames 1} 0\n");
    ASSERT_EQ(plain.pausesOf("shot").size(), 1u);
    ASSERT_EQ(keyed.pausesOf("shot").size(), 1u);
    EXPECT_EQ(keyed.pausesOf("shot")[0]->screen.pixels, plain.pausesOf("shot")[0]->screen.pixels);
    EXPECT_EQ(keyed.pausesOf("shot")[0]->screen.rows, plain.pausesOf("shot")[0]->screen.rows);
    // The space brings the introduction back, where the 0 is taken at once and ends the
    // procedure: three velocity prompts in all, and none refused an entry.
    EXPECT_EQ(keyed.pausesOf("number").size(), 3u);
    for (const Pause& pause : keyed.pauses)
      for (int row = 1; row <= 30; ++row) EXPECT_EQ(pause.row(row).find("Redo"), std::string::npos);
  }
}

TEST(DilatationItem, SpaceBarBringsTheIntroductionBackAndANewVelocityStartsAfresh) {
  for (const Procedure& p : kProcedures) {
    SCOPED_TRACE(p.name);
    const std::string start = std::string(p.keysToPrompt) + "0.6\n";
    const Session fresh = RunSession(start + "{frames 52}{shot}");
    // The space read after 40 frames (frame 41 draws, then reads it) leaves the animation at
    // once; the same velocity again shows after 52 frames exactly what a first start shows.
    const Session again = RunSession(start + "{frames 40} 0.6\n{frames 52}{shot}");
    const std::vector<const Pause*> prompts = again.pausesOf("number");
    ASSERT_EQ(prompts.size(), p.promptRow == 20 ? 2u : 3u);
    EXPECT_EQ(prompts.back()->frames, 40);
    EXPECT_EQ(prompts.back()->row(p.promptRow), fresh.pausesOf("number").back()->row(p.promptRow));
    ASSERT_EQ(again.pausesOf("shot").size(), 1u);
    EXPECT_EQ(again.pausesOf("shot")[0]->screen.pixels, fresh.pausesOf("shot")[0]->screen.pixels);
    EXPECT_EQ(again.pausesOf("shot")[0]->screen.rows, fresh.pausesOf("shot")[0]->screen.rows);
    // CueAsk and CueGo sound again for the second start.
    const std::vector<std::string> tail(again.cues.end() - 2, again.cues.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"l21o3gp21fp21ep21d", "l21o3cp21cp21dp21e"}));
  }
}

TEST(DilatationItem, IntroductionLinesFitOnARow) { ExpectIntroductionLinesFitOnARow(catalogue().dilatation); }

TEST(DilatationItem, EveryTextHasItsLength) { ExpectDilatationTextLengths(catalogue().dilatation, false); }

}  // namespace
}  // namespace orvelt::testing
