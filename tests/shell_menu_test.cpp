// The main menu, its dispatch and the exit question, as a user meets them.
#include <gtest/gtest.h>

#include "shell/cues.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

const std::vector<std::string> kMenuRows = {
    "",
    "",
    "              RELATIVITY: the structure of space-time",
    "",
    "              ORVELT 1.0.0     (ct)^2 - x^2 = (ct')^2 - x'^2",
    "",
    "     >>> Plain text:",
    "",
    "     1 = Relativity geometrically revisited",
    "     2 = Gedankenexperiment with Sonar",
    "     3 = space and time for Space-Time",
    "     4 = hippo-thesis or horse's thoughts?",
    "",
    "     >>> Graffix:",
    "",
    "     5 = world lines: space and time",
    "     6 = light clocks and simultaneity",
    "     7 = length contraction and time dilatation",
    "     8 = the structure of space-time",
    "     9 = measuring ain't watching",
    "     10= twin paradox",
    "",
    "     >>> End:",
    "",
    "     0 or ENTER",
    "",
    "          ->  CHOICE:",
};

TEST(MainMenu, ShowsEveryLineInItsColourAndAsksForTheChoiceAfterCueMenu) {
  const Session s = RunSession(R"(\n\n)");
  ASSERT_GE(s.pauses.size(), 1u);
  const Pause& menu = s.pauses[0];
  EXPECT_EQ(menu.kind, "int");
  for (int r = 1; r <= 27; ++r) EXPECT_EQ(menu.row(r), kMenuRows[r - 1]) << "row " << r;
  const std::pair<int, int> colours[] = {{3, 11}, {5, 14}, {7, 11}, {9, 15}, {12, 15}, {14, 11},
                                         {16, 15}, {21, 15}, {23, 11}, {25, 15}, {27, 11}};
  for (const auto& [row, colour] : colours) EXPECT_EQ(menu.rowColor(row), colour) << "row " << row;
  EXPECT_EQ(s.cues.front(), CueMenu);  // the prompt waits until the cue has played
}

TEST(MainMenu, EnterAloneAsksToQuitOneRowBelowAndEnterAgainEndsWithFarewell) {
  const Session s = RunSession(R"(\n\n)");
  EXPECT_EQ(s.end, ProgramEnd::Exit);
  ASSERT_EQ(s.pauses.size(), 2u);
  EXPECT_EQ(s.pauses[1].kind, "text");
  EXPECT_EQ(s.pauses[1].row(28), "              Quit ORVELT (ENTER=yes) ?");
  EXPECT_EQ(s.cues, (std::vector<std::string>{std::string(CueMenu), std::string(CueAsk), std::string(CueFarewell)}));
  EXPECT_EQ(s.trace.back(), "end exit");
}

TEST(MainMenu, ZeroAsksToQuitAndAnyOtherAnswerBringsTheMenuBack) {
  const Session s = RunSession(R"(0\nn\n0\n  \n)");
  EXPECT_EQ(s.end, ProgramEnd::Exit);
  ASSERT_EQ(s.pauses.size(), 4u);
  EXPECT_EQ(s.pauses[2].row(27), "          ->  CHOICE:");  // the menu again, fresh
  EXPECT_EQ(s.pauses[2].row(28), "");
  EXPECT_EQ(std::count(s.cues.begin(), s.cues.end(), std::string(CueMenu)), 2);
}

TEST(MainMenu, NumbersWithoutAnItemRedrawTheMenuWithoutAMessage) {
  const Session s = RunSession(R"(11\n99\n-1\n\n\n)");
  ASSERT_EQ(s.pauses.size(), 5u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.pauses[k].row(27), "          ->  CHOICE:") << k;
    EXPECT_EQ(s.pauses[k].row(28), "") << k;
  }
  EXPECT_EQ(std::count(s.cues.begin(), s.cues.end(), std::string(CueMenu)), 4);
}

TEST(MainMenu, TextAndOverflowAreRefusedAndTheExitQuestionFollowsBelowTheLastPrompt) {
  const Session s = RunSession(R"(abc\n99999\n0\n\n)");
  ASSERT_EQ(s.pauses.size(), 4u);
  // Each refusal and each new prompt takes a row; past row 30 the screen scrolls up.
  const std::vector<std::string> bottom = {
      "          ->  CHOICE: abc",   "Redo from start", "          ->  CHOICE: 99999", "Overflow",
      "Redo from start",           "          ->  CHOICE: 0", "              Quit ORVELT (ENTER=yes) ?"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(s.pauses[3].row(24 + k), bottom[k]) << "row " << 24 + k;
}

TEST(MainMenu, AFractionIsRoundedHalfToEven) {
  // 10.5 is item 10, not 11 (which would show the menu again): the velocity it asks for leads
  // to the twins' first standpoint.
  const Session s = RunSession(R"(10.5\n0.5\n)");
  ASSERT_EQ(s.pauses.size(), 3u);
  EXPECT_EQ(s.pauses[2].row(15), "               Twin paradox:");
}

TEST(MainMenu, AnItemShowsTheSameAfterOtherItemsAsAlone) {
  // Items 7 and 9 work with velocities, scales and lengths of their own; item 6 after them
  // draws from its own velocity only, exactly as in a run of its own.
  const std::string item6 = R"(6\n0.5\n        )";
  const Session alone = RunSession(item6);
  const Session after = RunSession(R"(7\n0.3\n{frames 20} 0\n0\n9\n-0.6\n  30\n1\n 0\n)" + item6);
  const std::vector<const Pause*> own = alone.pausesOf("space"), late = after.pausesOf("space");
  ASSERT_EQ(own.size(), 8u);
  ASSERT_EQ(late.size(), 11u);  // item 9's two diagrams and its results first
  for (std::size_t k = 0; k < own.size(); ++k) {
    const Pause& p = *late[late.size() - own.size() + k];
    EXPECT_EQ(p.frames, own[k]->frames) << k;
    EXPECT_EQ(p.screen.rows, own[k]->screen.rows) << k;
    EXPECT_TRUE(p.screen.pixels == own[k]->screen.pixels) << k;
  }
}

TEST(MainMenu, KeysRunningOutEndTheRunWithoutExit) {
  const Session s = RunSession("5");
  EXPECT_EQ(s.end, ProgramEnd::InputEnded);
  EXPECT_EQ(s.trace.back(), "end keys");
}

}  // namespace
}  // namespace orvelt::testing
