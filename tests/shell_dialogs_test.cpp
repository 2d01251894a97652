// The velocity dialog, the space-bar wait, captions and the moving-axis label rule.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "shell/cues.h"
#include "shell/dialogs.h"
#include "shell/moving_frame.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

// The shell's procedures called directly, on a scripted platform.
class ShellRig {
 public:
  explicit ShellRig(std::string_view keys, HeadlessBackend* backend = nullptr)
      : own_(parseKeyScript(keys), *parseTimeOfDay("12:00:00"), &sink),
        backend_(backend ? *backend : own_),
        machine_(backend_) {
    installPlatform(&machine_);
  }
  ~ShellRig() { installPlatform(nullptr); }
  Screen& screen() { return machine_.screen; }
  std::vector<std::string> cues() const {
    std::vector<std::string> out;
    for (const std::string& line : sink.traceLines)
      if (line.rfind("cue ", 0) == 0) out.push_back(line.substr(4));
    return out;
  }
  MemoryDumpSink sink;

 private:
  HeadlessBackend own_;
  HeadlessBackend& backend_;
  Platform machine_;
};

TEST(EnterVelocity, AcceptsBothBoundsOfEitherSignAndRefusesTheRest) {
  for (const char* typed : {"0.9", "-0.1", "0.1", "-0.9", ".5"}) {
    ShellRig rig(std::string(typed) + "\n");
    const std::optional<VelocityFrame> frame = EnterVelocity();
    ASSERT_TRUE(frame) << typed;
    EXPECT_EQ(frame->scale, 150) << typed;
  }
  for (const char* typed : {"0.95", "0.05", "0", "", "-0.91", "1"}) {
    ShellRig rig(std::string(typed) + "\n");
    EXPECT_FALSE(EnterVelocity()) << typed;
    // Banner and prompt stay on the screen, the typed value after the prompt.
    EXPECT_EQ(rig.screen().textRow(3), "              RELATIVITY: the structure of space-time") << typed;
    std::string row8 = "           -> velocity beta (=v/c, between +/-.1 and +/-.9, 0=END) : " + std::string(typed);
    if (row8.back() == ' ') row8.pop_back();  // the dumps cut trailing blanks
    EXPECT_EQ(rig.screen().textRow(8), row8);
    EXPECT_EQ(rig.cues(), std::vector<std::string>{std::string(CueAsk)}) << typed;
  }
}

TEST(EnterVelocity, SetsTheLightClockRadiiTheScaleAndTheStandardWindow) {
  ShellRig rig(R"(0.5\n)");
  const std::optional<VelocityFrame> frame = EnterVelocity();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->beta, 0.5f);
  EXPECT_EQ(frame->unitRadius, 40.0f);
  EXPECT_FLOAT_EQ(frame->contractedRadius, 34.641016f);
  EXPECT_EQ(frame->scale, 150.0f);
  EXPECT_EQ(rig.screen().textRow(3), "");  // cleared for the demonstration
  EXPECT_EQ(rig.cues(), (std::vector<std::string>{std::string(CueAsk), std::string(CueGo)}));
  rig.screen().point(-195, 150, 5);
  rig.screen().point(195, -150, 6);
  EXPECT_EQ(rig.screen().pixel(0, 0), 5);
  EXPECT_EQ(rig.screen().pixel(639, 479), 6);
}

TEST(EnterVelocity, ARefusedEntryKeepsTheWindowOfTheLastAcceptedOne) {
  ShellRig rig(R"(-0.6\n0.95\n)");
  const std::optional<VelocityFrame> frame = EnterVelocity();
  const WindowMapping before = rig.screen().window();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->beta, -0.6f);  // the demonstrations get the sign
  EXPECT_FLOAT_EQ(frame->unitRadius, 42);
  EXPECT_FLOAT_EQ(frame->contractedRadius, 33.6f);
  EXPECT_FALSE(EnterVelocity());
  EXPECT_EQ(rig.screen().window().scaleX, before.scaleX);
  EXPECT_EQ(rig.screen().window().offsetY, before.offsetY);
}

TEST(EnterVelocity, TheRangeCheckOfTheItemsUsesTheMagnitude) {
  // Item 6 with -0.5 passes the check; with 0.95 it goes straight back to the menu.
  const Session s = RunSession(R"(6\n-0.5\n        6\n0.95\n0\n\n)");
  EXPECT_EQ(s.end, ProgramEnd::Exit);
  EXPECT_EQ(s.pausesOf("space").size(), 8u);  // all six procedures ran for -0.5
  EXPECT_EQ(std::count(s.cues.begin(), s.cues.end(), std::string(CueGo)), 1);
}

TEST(WaitForSpace, RepeatsPromptAndBeepForEveryOtherKeyShiftIncluded) {
  ShellRig rig("x{shift} ");
  WaitForSpace();
  EXPECT_EQ(rig.cues(), std::vector<std::string>(3, std::string(CueBeep)));
  EXPECT_EQ(rig.sink.traceLines.size(), 6u);  // three beeps, three waits
  EXPECT_EQ(rig.sink.snapshots[0].rows[27], " -> SPACE");
  EXPECT_EQ(rig.screen().textRow(28), "");  // erased by the 12 blanks
  EXPECT_EQ(rig.screen().row(), 29);
  EXPECT_EQ(rig.screen().column(), 1);
  EXPECT_EQ(rig.screen().textColor(), 11);
}

// A backend on which the user types a space while the space prompt's beep is still sounding.
class SpaceDuringBeep : public HeadlessBackend {
 public:
  SpaceDuringBeep(std::string_view keys, DumpSink* sink)
      : HeadlessBackend(parseKeyScript(keys), 0, sink) {}
  void attach(Screen& s, Keyboard& k) override {
    keyboard_ = &k;
    HeadlessBackend::attach(s, k);
  }
  void play(std::string_view music, const std::vector<Tone>& tones) override {
    HeadlessBackend::play(music, tones);
    if (music == CueBeep && !typed_) keyboard_->press(" "), typed_ = true;
  }

 private:
  Keyboard* keyboard_ = nullptr;
  bool typed_ = false;
};

TEST(WaitForSpace, ASpaceTypedDuringTheBeepIsTakenAtTheNextPressOfAnyKey) {
  MemoryDumpSink sink;
  SpaceDuringBeep backend("q", &sink);
  ShellRig rig("", &backend);
  WaitForSpace();  // "q" ends the wait; the oldest key, the space, is taken
  EXPECT_EQ(std::count(sink.traceLines.begin(), sink.traceLines.end(), "cue " + std::string(CueBeep)), 1);
}

TEST(ShowCaption, PrintsAtRowOneAndAShorterCaptionLeavesTheTailOfALongerOne) {
  ShellRig rig("");
  ShowCaption(std::string(62, 'a'), 14);
  ShowCaption(std::string(29, 'b'), 10);
  EXPECT_EQ(rig.screen().textRow(1), std::string(29, 'b') + std::string(33, 'a'));
  EXPECT_EQ(rig.screen().cell(1, 1).color, 10);
  EXPECT_EQ(rig.screen().cell(1, 30).color, 14);
  EXPECT_EQ(rig.screen().row(), 2);
  EXPECT_EQ(rig.screen().textColor(), 10);
}

TEST(MovingAxisLabels, PlaceTheTimeLabelOnRowTwoAndTheSpaceLabelInColumn76) {
  struct Case {
    float v;
    int column, row;
  };
  const Case cases[] = {
      {0.5f, 51, 6},    // 14 - 7.5 = 6.5 goes to the even 6
      {0.3f, 45, 9},    // 14 - 15*0.3 lies just below 9.5 for the stored single
      {-0.5f, 23, 24},  // 21.5 to 22, plus 2 below zero
      {0.9f, 62, 1},    // 0.5 to 0, raised to 1
      {-0.9f, 12, 28},  // 27.5 to 28, plus 2, lowered to 28
      {0.1f, 40, 12},
      {-0.1f, 34, 18},  // the stored single lies just beyond -0.1: 15.5000000 and a little, so 16
      {0.25f, 44, 10},
      {-0.6f, 20, 25},
  };
  for (const Case& c : cases) {
    const AxisLabelPlace place = PlaceMovingAxisLabels(c.v);
    EXPECT_EQ(place.timeLabelColumn, c.column) << c.v;
    EXPECT_EQ(place.spaceLabelRow, c.row) << c.v;
  }
}

}  // namespace
}  // namespace orvelt::testing
