// A teacher with only a clicker: a lesson plan walked with Next, Next and Escape at every prompt,
// every animation steered, presses that queue, and going back that stays within its memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/headless/key_script.h"
#include "shell/cues.h"
#include "shell/lesson_plan.h"
#include "support/child_process.h"
#include "support/lesson_plan_checks.h"
#include "support/sanitizer_memory.h"
#include "support/scratch_folder.h"

namespace orvelt::testing {
namespace {

class PlanWalkedWithNext : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanWalkedWithNext, ShowsWhatTheLessonTypedByHandShows) { CheckPlanWalkedWithNext(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EveryItem, PlanWalkedWithNext, ::testing::ValuesIn(PlanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

void ExpectSamePausesFrom(const Session& steered, std::size_t from, const Session& plain, std::size_t plainFrom) {
  ASSERT_EQ(steered.pauses.size() - from, plain.pauses.size() - plainFrom);
  for (std::size_t p = 0; from + p < steered.pauses.size(); ++p)
    ExpectSameScreen(steered.pauses[from + p], plain.pauses[plainFrom + p], "pause " + std::to_string(from + p + 1));
}

TEST(LessonPlan, AHandTypedItemDoesNotMoveThePlanAndEscapeSkipsTheRestOfAnItem) {
  // An item typed at the menu takes no answers of the plan, and the plan's next item stays next.
  const Session byHand = RunPlanSession("6 0.6\n", "5\n{pgdn}0.5\n   {pgdn}{pgdn}");
  const Session plain = RunSession("5\n0.5\n   6\n0.6\n");
  EXPECT_EQ(byHand.trace, plain.trace);
  // Escape out of an item skips its remaining answers: Next at the menu enters the next item.
  const Session skipped = RunPlanSession("7 0.8 0.5\n5 0.5\n", "{pgdn}{pgdn}{pgdn}\\e{pgdn}{pgdn}");
  EXPECT_EQ(skipped.trace, RunSession("7\n0.8\n \\e5\n0.5\n").trace);
}

TEST(LessonPlan, ThePlacesOfThePlanComeBackWithBack) {
  // Back from item 5's first wait to the menu, then Next: item 5 again with the plan's answer.
  const Session s = RunPlanSession("5 0.5\n6 0.6\n", "{pgdn}{pgdn}{pgup}{pgup}{pgdn}{pgdn}   {pgdn}{pgdn}");
  const Session plain = RunSession("5\n0.5\n   6\n0.6\n");
  ASSERT_EQ(s.pauses.size(), plain.pauses.size() + 4);
  ExpectSamePausesFrom(s, 5, plain, 1);
}

// Back into a prompt, then Next: the answer given there before, so the item runs on as it did.
TEST(PromptSteering, BackThenNextAtEachPromptEntersTheAnswerGivenThere) {
  struct Case {
    const char* before;  // up to the wait after the prompt
    const char* after;
    std::size_t prompt;  // the prompt's pause, from 1
  };
  for (const Case& c : {Case{"6\n", "0.5\n ", 1}, Case{"6\n0.5\n", "  ", 2}, Case{"9\n0.5\n  40\n", "1\n ", 5}, Case{"9\n0.5\n  40\n1\n", " 0\n", 6},
                        Case{"0\n", "", 1}}) {
    const Session plain = RunSession(std::string(c.before) + c.after);
    const Session steered = RunSession(std::string(c.before) + "{pgup}{pgdn}" + c.after);
    SCOPED_TRACE(c.before);
    // The prompt shown again after the back, then all as before.
    ExpectSamePausesFrom(steered, c.prompt + 1, plain, c.prompt - 1);
  }
  // With text typed Next does nothing; with no answer given before and no plan, nothing sounds.
  EXPECT_EQ(RunSession("6\n0.{pgdn}5\n").trace, RunSession("6\n0.5\n").trace);
  EXPECT_EQ(RunSession("{pgdn}{down}{right}{click}6\n0.5\n").trace, RunSession("6\n0.5\n").trace);
  // Another answer after going back: Next then enters nothing of the run that was left.
  const Session other = RunSession("6\n0.5\n{pgup}0.7\n{pgup}{pgup}{pgdn}{pgdn}");
  const Session fresh = RunSession("6\n0.7\n");
  ExpectSameScreen(other.pauses.back(), fresh.pauses.back(), "0.7 entered again");
}

TEST(PromptSteering, EscapeAtAnEmptyPromptOfAnItemLeavesForTheMenuWithItsCue) {
  const Session menu = RunSession("");
  for (const char* keys : {"6\n\\e", "7\n\\e", "7\n0\n\\e", "9\n0.5\n  \\e", "9\n0.5\n  40\n\\e", "5\n0.3\\e\\e"}) {
    const Session s = RunSession(keys);
    SCOPED_TRACE(keys);
    ASSERT_EQ(s.pauses.back().kind, "int");
    ExpectSameScreen(s.pauses.back(), menu.pauses[0], "the menu");
    EXPECT_EQ(s.trace[s.trace.size() - 3], "cue " + std::string(CueMenu));
  }
  // At the menu and at the exit question Escape only clears what is typed.
  EXPECT_EQ(RunSession("\\e6\n0.5\n").trace, RunSession("6\n0.5\n").trace);
  EXPECT_EQ(RunSession("0\n\\e").pauses.size(), 2u);
}

// Next, Back and Escape at frame 10 of an animation of each item, and frozen there.
TEST(AnimationSteering, NextEndsItUnseenBackAndEscapeWorkAndFrozenDownStepsOneFrame) {
  struct Case {
    const char* start;  // the keys that begin the animation
    const char* end;    // the keys that end it without steering
  };
  for (const Case& c : {Case{"5\n0.5\n", " "}, Case{"6\n0.5\n", " "}, Case{"8\n0.5\n   ", " "},
                        Case{"9\n0.5\n  40\n1\n", " "}, Case{"10\n0.5\n  ", " "}}) {
    SCOPED_TRACE(c.start);
    const Session plain = RunSession(c.start);
    const std::size_t wait = plain.pauses.size();  // the wait after the animation, from 1
    const Session next = RunSession(std::string(c.start) + "{frames 10}{pgdn}");
    ASSERT_EQ(next.pauses.size(), wait);
    ExpectSameScreen(next.pauses.back(), plain.pauses.back(), "its last frame at its wait");
    EXPECT_EQ(next.pauses.back().frames, plain.pauses.back().frames) << "the frames unseen count";
    EXPECT_LE(next.cues.size(), plain.cues.size()) << "no cue of the rest";
    // Back goes to the wait before, Escape to the menu; frozen too.
    for (const char* frozen : {"", "{freeze}"}) {
      const Session back = RunSession(std::string(c.start) + "{frames 10}" + frozen + "{pgup}");
      ASSERT_EQ(back.pauses.size(), wait);
      EXPECT_NE(std::find(back.trace.end() - 4, back.trace.end(), "back"), back.trace.end());
      ExpectSameScreen(back.pauses.back(), plain.pauses[wait - 2], "the wait before");
      const Session leave = RunSession(std::string(c.start) + "{frames 10}" + frozen + "\\e");
      EXPECT_EQ(leave.pauses.back().kind, "int");
      EXPECT_EQ(leave.trace[leave.trace.size() - 3], "cue " + std::string(CueMenu));
    }
  }
  // Frozen, Down steps one frame as Right and Page Down do, in item 7's animation as well.
  const Session stepped = RunSession("6\n0.5\n{frames 10}{freeze}{down}{shot}");
  const Session eleven = RunSession("6\n0.5\n{frames 11}{shot}");
  ExpectSameScreen(stepped.pauses[2], eleven.pauses[2], "one frame on");
  const Session seven = RunSession("7\n0.6\n{frames 10}{freeze}{down}{shot}");
  EXPECT_EQ(seven.pauses.back().kind, "shot") << "Down does not end item 7's animation while frozen";
}

// Going back past item 7's long animations starts again from a point near their ends: the waits
// after them come back exactly as they were, and the run goes on in step with its keys.
TEST(RestartPoints, BackPastLongAnimationsShowsTheWaitsAfterThemAsTheyWere) {
  const Session s = RunSession("7\n0.6\n{frames 4500}{freeze}{freeze}{frames 300} 0\n0.5\n{frames 5100} 0\n"
                               "{pgup}{pgup}{pgup}{pgup}0.5\n{frames 10} 0\n0\n");
  ASSERT_EQ(s.pauses.size(), 13u);
  ExpectSameScreen(s.pauses[6], s.pauses[4], "part 2's prompt after its animation");
  ExpectSameScreen(s.pauses[7], s.pauses[3], "part 2's prompt before it");
  ExpectSameScreen(s.pauses[8], s.pauses[2], "part 1's prompt after its animation");
  ExpectSameScreen(s.pauses[9], s.pauses[1], "part 1's prompt before it");
  ExpectSameScreen(s.pauses.back(), s.pauses[0], "the menu at the end");
}

// A clicker's blank-screen key: black until the next key, which does nothing else.
TEST(BlankKey, BlacksOutThePictureHoldsWhatRunsAndTheNextKeyBringsItBack) {
  const auto black = [](const Pause& p) {
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (p.pixel(x, y) != 0) return false;
    for (int r = 1; r <= kTextRows; ++r)
      if (!p.row(r).empty()) return false;
    return true;
  };
  for (const char* key : {"b", "B", "."}) {
    SCOPED_TRACE(key);
    const Session s = RunSession(std::string("6\n0.5\n{frames 10}") + key + "{shot}x{frames 5}{shot}");
    const Session plain = RunSession("6\n0.5\n{frames 15}{shot}");
    ASSERT_GE(s.pauses.size(), 4u);
    EXPECT_TRUE(black(s.pauses[2]));
    ExpectSameScreen(s.pauses[3], plain.pauses[2], "the animation held while black, then on");
    // At a space wait: the key that brings the picture back is no press of the wait.
    const Session atWait = RunSession(std::string("6\n0.5\n") + key + "{shot}x ");
    EXPECT_TRUE(black(atWait.pauses[3]));
    EXPECT_EQ(atWait.cues, RunSession("6\n0.5\n ").cues);
  }
  // Frozen stays frozen.
  const Session frozen = RunSession("6\n0.5\n{frames 10}{freeze}{shot}b{shot}x{frames 5}{shot}");
  ExpectSameScreen(frozen.pauses[4], frozen.pauses[2], "still frozen");
  // Item 7's animation, which reads the keyboard, is held too.
  const Session seven = RunSession("7\n0.6\n{frames 10}b{shot}x{frames 5}{shot}");
  ExpectSameScreen(seven.pauses[3], RunSession("7\n0.6\n{frames 15}{shot}").pauses[2], "item 7 held");
}

// Keys are taken in order: a steering key drops only what was typed before it.
TEST(QueuedPresses, EachPressCountsInTheStateItIsTakenIn) {
  // Page Down in an animation ends it, the next goes on from its wait, the third ends the next
  // animation: three steps.
  const Session three = RunSession("6\n0.5\n{frames 10}{pgdn}{pgdn}{frames 1}{pgdn}");
  ASSERT_EQ(three.pauses.size(), 4u);
  ExpectSameScreen(three.pauses[3], RunSession("6\n0.5\n ").pauses[3], "the second wait");
}

// A backend that hands several keys at once when a chosen pause begins, as a window does when
// keys come faster than the program reads them.
class SeveralKeysAtOnce : public HeadlessBackend {
 public:
  SeveralKeysAtOnce(std::string_view script, int pause, std::vector<std::string> batch, DumpSink* sink)
      : HeadlessBackend(parseKeyScript(script), 12 * 3600 * 1'000'000LL, sink), pause_(pause), batch_(std::move(batch)) {}
  void attach(Screen& screen, Keyboard& keyboard) override {
    keyboard_ = &keyboard;
    HeadlessBackend::attach(screen, keyboard);
  }
  void pauseBegins(PauseKind kind) override {
    HeadlessBackend::pauseBegins(kind);
    if (pauses() == pause_)
      for (const std::string& key : batch_) keyboard_->press(key);
  }

 private:
  Keyboard* keyboard_ = nullptr;
  int pause_;
  std::vector<std::string> batch_;
};

// The same in an animation, after a given frame of the run.
class SeveralKeysInAFrame : public HeadlessBackend {
 public:
  SeveralKeysInAFrame(std::string_view script, long frame, std::vector<std::string> batch, DumpSink* sink)
      : HeadlessBackend(parseKeyScript(script), 12 * 3600 * 1'000'000LL, sink), frame_(frame), batch_(std::move(batch)) {}
  void attach(Screen& screen, Keyboard& keyboard) override {
    keyboard_ = &keyboard;
    HeadlessBackend::attach(screen, keyboard);
  }
  // Keys come while the frame delay sleeps, as a window takes them.
  void waitUntil(std::int64_t micros) override {
    HeadlessBackend::waitUntil(micros);
    if (totalFrames() != frame_ || handed_) return;
    handed_ = true;
    for (const std::string& key : batch_) keyboard_->press(key);
  }

 private:
  Keyboard* keyboard_ = nullptr;
  long frame_;
  std::vector<std::string> batch_;
  bool handed_ = false;
};

TEST(QueuedPresses, SeveralKeysInOnePollADigitBeforeASteeringKeyIsDroppedTheKeysBehindItCount) {
  const std::string pageDown(keys::kPageDown);
  const Session plain = RunSession("4\n  6\n0.5\n");
  {
    MemoryDumpSink sink;
    SeveralKeysAtOnce backend("4\n 6\n0.5\n", 2, {"7", pageDown}, &sink);  // at item 4's first page
    EXPECT_EQ(CollectSession(backend, sink).trace, plain.trace);
  }
  {
    // Two Page Downs at once in an animation: the first ends it, the second goes on from its wait.
    MemoryDumpSink sink;
    SeveralKeysInAFrame backend("6\n0.5\n", 10, {pageDown, pageDown}, &sink);
    const Session s = CollectSession(backend, sink);
    ASSERT_EQ(s.pauses.size(), 4u);
    ExpectSameScreen(s.pauses[3], RunSession("6\n0.5\n ").pauses[3], "the second wait");
  }
  {
    // Three Page Ups at once go back three waits.
    const std::string pageUp(keys::kPageUp);
    MemoryDumpSink sink;
    SeveralKeysAtOnce backend("6\n0.5\n   ", 6, {pageUp, pageUp, pageUp}, &sink);
    const Session s = CollectSession(backend, sink);
    ASSERT_EQ(s.pauses.size(), 9u);
    ExpectSameScreen(s.pauses[8], s.pauses[2], "three waits back");
  }
  {
    MemoryDumpSink sink;
    SeveralKeysAtOnce backend("4\n \n0.5\n", 3, {pageDown, "6"}, &sink);  // at item 4's last page
    const Session s = CollectSession(backend, sink);
    EXPECT_EQ(s.trace, plain.trace);
  }
}

class LessonPlanFile : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"orvelt-lesson-plan"};
  ChildRun run(const std::string& plan, const std::string& keys, const char* program = ORVELTEN_PATH) {
    const std::string file = (scratch_.path() / "lesson.txt").string();
    std::ofstream(file, std::ios::binary) << plan;
    return RunChild(program, {"--headless", "--lesson", file, "--keys", keys}, CleanEnvironment(scratch_.path() / "home"));
  }
};

TEST_F(LessonPlanFile, ALineThatDoesNotFitIsNamedByLineAndColumnBeforeTheRun) {
  struct Case {
    const char* plan;
    const char* where;
  };
  for (const Case& c : {Case{"6 0.6\n11\n", ":2:1: '11'"}, Case{"6\n", ":1:2: item 6"},
                        Case{"6 0.5 0.5\n", ":1:7: item 6"}, Case{"7 0.99 0.5\n", ":1:3: 0.99"},
                        Case{"9 0.5 40 1.5\n", ":1:10: '1.5'"}, Case{"9 0.5 400 1\n", ":1:7: 400"},
                        Case{"5 0.05\n", ":1:3: 0.05"}, Case{"5 x\n", ":1:3: 'x'"}, Case{"3 \xff\n", ":1:3: "}}) {
    const ChildRun r = run(c.plan, "");
    EXPECT_EQ(r.status, 2) << c.plan;
    EXPECT_NE(r.err.find(c.where), std::string::npos) << c.plan << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  const ChildRun fine = run("6 0.6\n", "{pgdn}{pgdn}");
  EXPECT_EQ(fine.status, 3) << fine.err;
  EXPECT_EQ(run("6 0.6\n", "", ORVELTNL_PATH).status, 3);
}

// What going back keeps: the menu shown again and again is kept once, other screens packed.
TEST_F(LessonPlanFile, GoingBackKeepsAScreenShownAgainOnce) {
#ifdef ORVELT_MEMORY_IS_THE_SANITIZERS
  GTEST_SKIP() << "the bound is for the program's own memory, not AddressSanitizer's";
#endif
  std::string once = "99\\n", passes;
  for (int k = 0; k < 2000; ++k) passes += once;
  const auto peak = [&](const std::string& keys) {
    const ChildRun r = RunChild(ORVELTEN_PATH, {"--headless", "--keys", keys}, CleanEnvironment(scratch_.path() / "home"));
    EXPECT_EQ(r.status, 3) << r.err;
    return r.peakKiB;
  };
  EXPECT_LT(peak(passes) - peak(once), 64 * 1024) << "KiB more after 2000 passes";
  // Each pass begins with another screen (the number typed stays on it): packed, a thousand of
  // them take a few megabytes (the limit itself: kept_screens_test).
  std::string distinct;
  for (int n = 100; n < 1100; ++n) distinct += std::to_string(n) + "\\n";
  EXPECT_LT(peak(distinct) - peak(once), 32 * 1024) << "KiB more after 1000 distinct passes";
}

}  // namespace
}  // namespace orvelt::testing
