// The Dutch edition's menu, exit question, velocity prompt and space prompt.
#include <gtest/gtest.h>

#include "shell/cues.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

TEST(DutchShell, TheMenuLinesKeepTheirOwnLengths) {
  // The first Enter is an empty menu choice, which brings up the exit question, and the second
  // confirms it. That makes exactly two pauses.
  const Session s = RunSession(R"(\n\n)");
  ASSERT_EQ(s.pauses.size(), 2u);
  const Pause& menu = s.pauses[0];
  EXPECT_EQ(menu.row(3), "              RELATIVITEIT: de ruimtetijd-structuur");
  EXPECT_EQ(menu.row(7), "     >>> Tekst en uitleg:");
  EXPECT_EQ(menu.row(9), "     1 = de Relativiteit meetkundig 'revisited'");
  EXPECT_EQ(menu.row(19), "     8 = ruimtetijd-structuur");
  EXPECT_EQ(menu.row(21), "     10= tweelingparadox");
  EXPECT_EQ(menu.row(25), "     0 of ENTER");
  EXPECT_EQ(menu.row(27), "          ->  KEUZE:");
  EXPECT_EQ(s.pauses[1].row(28), "              ORVELT verlaten (ENTER=ja) ?");
  EXPECT_EQ(s.end, ProgramEnd::Exit);
}

TEST(DutchShell, OnlyAnEmptyAnswerEndsTheProgram) {
  // The 0 opens the exit question and "nee" returns to the menu. Only then do an empty choice and
  // an empty answer end the run, so the menu cue is counted twice.
  const Session s = RunSession(R"(0\nnee\n\n\n)");
  EXPECT_EQ(s.end, ProgramEnd::Exit);
  EXPECT_EQ(std::count(s.cues.begin(), s.cues.end(), std::string(CueMenu)), 2);
}

TEST(DutchShell, TheVelocityPromptIsDutch) {
  // Beta 0 leaves the item at its prompt, and the last two Enters go through the menu and the exit
  // question.
  const Session s = RunSession(R"(8\n0\n\n\n)");
  ASSERT_GE(s.pauses.size(), 2u);
  EXPECT_EQ(s.pauses[1].row(8), "           -> snelheid beta (=v/c, tussen +/-.1 en +/-.9, 0=END) :");
}

}  // namespace
}  // namespace orvelt::testing
