// A teacher steers a lesson: back to the wait before, on with a clicker or a click, out of an item
// with Escape, and an animation frozen and let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "shell/cues.h"
#include "support/session.h"
#include "support/steering_checks.h"

namespace orvelt::testing {
namespace {

class BackAtEveryWait : public ::testing::TestWithParam<SteeredRun> {};

TEST_P(BackAtEveryWait, ShowsTheWaitBeforeExactlyAndGoesOnAsBefore) { CheckBackAtEveryWait(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EveryItem, BackAtEveryWait, ::testing::ValuesIn(SteeredRuns()),
                         [](const auto& info) { return std::string(info.param.name); });

// The pauses of `steered` from pause `from` on, against those of `plain` from `plainFrom` on.
void ExpectSamePausesFrom(const Session& steered, std::size_t from, const Session& plain, std::size_t plainFrom) {
  ASSERT_EQ(steered.pauses.size() - from, plain.pauses.size() - plainFrom);
  for (std::size_t p = 0; from + p < steered.pauses.size(); ++p)
    ExpectSameScreen(steered.pauses[from + p], plain.pauses[plainFrom + p], "pause " + std::to_string(from + p + 1));
}

TEST(Steering, AnotherVelocityAfterGoingBackRunsTheItemAsAFreshRunWould) {
  const std::string spaces(8, ' ');
  // Four space waits into item 6 at 0.5, back four times to the velocity prompt, then 0.7.
  const Session steered = RunSession("6\n0.5\n   {pgup}{left}{up}{pgup}0.7\n" + spaces);
  const Session fresh = RunSession("6\n0.7\n" + spaces);
  ASSERT_EQ(steered.pauses[9].kind, "number");  // the velocity prompt shown again
  ExpectSamePausesFrom(steered, 9, fresh, 1);
  for (std::size_t p = 10; p < steered.pauses.size(); ++p) EXPECT_EQ(steered.pauses[p].frames, fresh.pauses[p - 8].frames);
  // Item 8 likewise, back from its fifth wait.
  const Session fabric = RunSession("8\n0.3\n    {pgup}{pgup}{pgup}{pgup}{pgup}-0.4\n" + std::string(13, ' '));
  ExpectSamePausesFrom(fabric, 11, RunSession("8\n-0.4\n" + std::string(13, ' ')), 1);
}

TEST(Steering, BackStepsOverItemsToTheFirstWaitOfTheRun) {
  const Session s = RunSession("4\n  6\n0.5\n {pgup}{pgup}{pgup}{pgup}{pgup}{pgup}{pgup}");
  const Session plain = RunSession("4\n  6\n0.5\n ");
  // Back from item 6's second space wait: its first, its velocity, the menu, item 4's two pages,
  // the menu; then no further.
  const std::size_t shown = plain.pauses.size();
  ASSERT_EQ(s.pauses.size(), shown + 6);
  for (std::size_t k = 0; k < 6; ++k) ExpectSameScreen(s.pauses[shown + k], plain.pauses[shown - 2 - k], "back " + std::to_string(k + 1));
}

// Escape leaves at once: the menu is drawn and its cue sounds, as after an item's last screen.
TEST(Steering, EscapeLeavesTheMiddleOfAnItemAnEssayPageAndItem7sAnimationForTheMenu) {
  const Session menu = RunSession("");
  for (const char* keys : {"10\n0.5\n     \\e", "2\n \\e", "7\n0.6\n{frames 30}\\e", "7\n0\n0.6\n{frames 80}\\e"}) {
    const Session s = RunSession(keys);
    ASSERT_GE(s.trace.size(), 3u) << keys;
    ASSERT_EQ(s.pauses.back().kind, "int") << keys;
    ExpectSameScreen(s.pauses.back(), menu.pauses[0], keys);
    EXPECT_EQ(s.trace[s.trace.size() - 3], "cue " + std::string(CueMenu)) << keys;
  }
  // Back from the menu after Escape: the wait that was left, as it was.
  const Session left = RunSession("6\n0.5\n  \\e{pgup}");
  ASSERT_EQ(left.pauses.size(), 7u);
  ExpectSameScreen(left.pauses[6], left.pauses[4], "the wait left with Escape");
  // At a line input back works only while nothing is typed there; a click there does nothing.
  const Session typed = RunSession("6\n5{pgup}\b{click}{pgup}");
  ASSERT_EQ(typed.pauses.size(), 3u);
  ExpectSameScreen(typed.pauses[2], menu.pauses[0], "the menu again");
  // Page Up after "0." is no key there: the line goes on to 0.5 and item 6 starts.
  ExpectSamePausesFrom(RunSession("6\n0.{pgup}5\n"), 0, RunSession("6\n0.5\n"), 0);
  EXPECT_EQ(RunSession("{click}6\n0.5\n").trace, RunSession("6\n0.5\n").trace);
  // At a line input Escape still clears the typed line.
  EXPECT_EQ(RunSession("12\\e6\n0.5\n").pauses[1].kind, "number");
}

TEST(Steering, ClickerKeysAndClicksGoOnAsTheSpaceBar) {
  const Session plain = RunSession("6\n0.5\n" + std::string(8, ' '));
  const Session clicker = RunSession("6\n0.5\n{pgdn}{right}{down}{click}{pgdn}{right}{down}{click}");
  ASSERT_EQ(clicker.trace, plain.trace);
  ExpectSamePausesFrom(clicker, 0, plain, 0);
  // In item 7's animation they end it as the space bar does, after the same frames.
  const Session space = RunSession("7\n0.6\n{frames 40} 0\n0\n");
  for (const char* key : {"{pgdn}", "{right}", "{down}"})
    EXPECT_EQ(RunSession(std::string("7\n0.6\n{frames 40}") + key + "0\n0\n").trace, space.trace) << key;
  // Other keys keep their old meaning: the prompt and the beep again.
  const Session others = RunSession("6\n0.5\nx{shift}\\n ");
  EXPECT_EQ(others.pausesOf("space").size(), 5u);  // four at the first wait, then the next
  // The Pause key at a wait does nothing: no prompt again, no beep.
  const Session paused = RunSession("6\n0.5\n{freeze} ");
  const Session once = RunSession("6\n0.5\n ");
  EXPECT_EQ(paused.trace, once.trace);
}

// A space typed too early stays in the buffer; a key that steers still does what it says.
TEST(Steering, ASpaceTypedDuringAnAnimationThenPageUpGoesBackNotOn) {
  const Session s = RunSession("6\n0.5\n{frames 10} {pgup}");
  ASSERT_EQ(s.pauses.size(), 4u);
  EXPECT_EQ(s.trace[s.trace.size() - 4], "back");
  ExpectSameScreen(s.pauses[3], s.pauses[1], "the velocity prompt again");
}

TEST(Steering, AFrozenAnimationEndsNoFrameDelayAndGoesOnWithTheFramesThatWouldHaveCome) {
  // Item 6's first animation, frozen after 10 frames; two shots while frozen, then two single frames.
  const Session frozen = RunSession("6\n0.5\n{frames 10}{freeze}{frames 30}{shot}{frames 30}{shot}{right}{shot}{pgdn}{shot}{freeze} ");
  const Session plain = RunSession("6\n0.5\n{frames 10}{shot}{frames 1}{shot}{frames 1}{shot} ");
  ASSERT_EQ(frozen.pauses.size(), 8u);
  ASSERT_EQ(plain.pauses.size(), 7u);
  EXPECT_EQ(frozen.pauses[2].frames, 10);
  EXPECT_EQ(frozen.pauses[3].frames, 0) << "no frame delay ends while frozen";
  ExpectSameScreen(frozen.pauses[2], plain.pauses[2], "frozen");
  ExpectSameScreen(frozen.pauses[3], plain.pauses[2], "still frozen");
  ExpectSameScreen(frozen.pauses[4], plain.pauses[3], "one more frame");
  ExpectSameScreen(frozen.pauses[5], plain.pauses[4], "and one more");
  ExpectSameScreen(frozen.pauses[6], plain.pauses[5], "the final picture");
  EXPECT_EQ(frozen.pauses[6].frames + frozen.pauses[5].frames + frozen.pauses[4].frames, plain.pauses[5].frames + 2);
  EXPECT_EQ(frozen.totalFrames, plain.totalFrames);
  // A click freezes and lets go as the Pause key does.
  const Session clicked = RunSession("6\n0.5\n{frames 10}{click}{frames 30}{shot}{click} ");
  ExpectSameScreen(clicked.pauses[2], plain.pauses[2], "frozen by a click");
  ExpectSameScreen(clicked.pauses[3], plain.pauses[5], "let go by a click");
  // Item 7's animation frozen: the same counters after resuming, and back from there.
  const Session seven = RunSession("7\n0.6\n{frames 20}{freeze}{freeze}{frames 30}{shot} 0\n0\n");
  const Session sevenPlain = RunSession("7\n0.6\n{frames 50}{shot} 0\n0\n");
  ExpectSameScreen(seven.pauses[2], sevenPlain.pauses[2], "item 7 resumed");
  const Session sevenBack = RunSession("7\n0.6\n{frames 20}{freeze}{pgup}");
  EXPECT_EQ(sevenBack.trace[sevenBack.trace.size() - 4], "back");
  ExpectSameScreen(sevenBack.pauses.back(), sevenBack.pauses[1], "item 7 back from frozen");
}

// Frozen, then stepped frame by frame to its very end: the wait comes as without the freeze, and the
// next animation runs on its own, not frozen from its first frame.
TEST(Steering, AnAnimationSteppedToItsEndWhileFrozenLeavesTheNextOneRunning) {
  std::string steps;
  for (int k = 0; k < 10; ++k) steps += "{right}";
  const Session plain = RunSession("6\n0.5\n {frames 10}{shot}");
  // Item 6's first animation has 70 frames: frozen after 60, ten steps bring it to 69, the
  // eleventh to its end.
  const Session held = RunSession("6\n0.5\n{frames 60}{freeze}" + steps + " {frames 10}{shot}");
  const Session stepped = RunSession("6\n0.5\n{frames 60}{freeze}" + steps + "{right} {frames 10}{shot}");
  // Each ends at a wait when its keys run out: the next wait, or the frozen animation.
  ASSERT_EQ(plain.pauses.size(), 5u);
  ASSERT_EQ(held.pauses.size(), 3u);
  EXPECT_EQ(held.pauses[2].frames, 69) << "one frame short of the end, still frozen";
  ASSERT_GE(stepped.pauses.size(), 4u);
  EXPECT_EQ(stepped.pauses[2].kind, "space");
  EXPECT_EQ(stepped.pauses[2].frames, plain.pauses[2].frames);
  ExpectSameScreen(stepped.pauses[2], plain.pauses[2], "the wait after the stepped animation");
  EXPECT_EQ(stepped.pauses[3].frames, 10) << "the next animation came up frozen";
  ExpectSameScreen(stepped.pauses[3], plain.pauses[3], "ten frames into the next animation");
  EXPECT_EQ(stepped.pauses.size(), 5u) << "the next animation is still frozen when the keys run out";
}

// Keys typed while an animation is frozen fill the key buffer; the Pause key or a click after them
// still lets it go (a full buffer once swallowed them, and the window stayed frozen for good).
TEST(Steering, AFrozenAnimationIsLetGoAfterMoreKeysThanTheBufferHolds) {
  const std::string typed(3 * Keyboard::kCapacity, 'a');
  for (const char* letGo : {"{freeze}", "{click}"}) {
    for (const char* item : {"6\n0.5\n{frames 10}{freeze}", "7\n0.6\n{frames 20}{freeze}"}) {
      const Session s = RunSession(item + typed + letGo + "{frames 5}{shot}");
      ASSERT_GE(s.pauses.size(), 3u) << item << letGo << ": still frozen when the keys ran out";
      EXPECT_EQ(s.pauses[2].frames, (item[0] == '6' ? 10 : 20) + 5) << item << letGo << ": the animation went on";
    }
  }
}

}  // namespace
}  // namespace orvelt::testing
