// The time dilatation animation of menu item 7, met the way a user meets it: a velocity typed
// at its own prompt, then shots of the screen after given numbers of frames.
//
// How the frames count: frame N draws, reads the keyboard, advances the clocks and ends with the
// Nth frame delay; a shot timed {frames N} is taken at the end of that delay. A ray that passes a
// return point in frame N is caught only after that delay, so its counters are printed before
// frame N + 1 is drawn: the shot after N frames still shows the old values, the shot after N + 1
// the new ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dilatation_strip.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

// The value a counter row shows: the labels are 37 characters from column 15, so the values
// stand at columns 52 to 55.
std::string CounterValue(const Pause& p, int row) { return p.row(row).substr(51, 4); }

struct CounterCase {
  const char* beta;
  int frames;                                   // shot after this many frames
  const char* row24, *row25, *row26;            // the three counters then
};

// beta 0.6: clock 1 turns at the top after 51 frames and is back after 102; clock 2 turns after
// 63 (0.5 of its own time, 0.6 of clock 1's) and is back after 126 (1.0 and 1.2).
// beta 0.8: clock 2 turns after 84 and is back after 168, showing 1.0 against clock 1's 1.7.
// beta 0.9: clock 2 is back after 230 frames, at 2.3 of clock 1's time.
const CounterCase kCounterCases[] = {
    {"0.6", 51, " 0.0", " 0.0", " 0.0"},  {"0.6", 52, " 0.5", " 0.0", " 0.0"},
    {"0.6", 63, " 0.5", " 0.0", " 0.0"},  {"0.6", 64, " 0.5", " 0.5", " 0.6"},
    {"0.6", 102, " 0.5", " 0.5", " 0.6"}, {"0.6", 103, " 1.0", " 0.5", " 0.6"},
    {"0.6", 126, " 1.0", " 0.5", " 0.6"}, {"0.6", 127, " 1.0", " 1.0", " 1.2"},
    {"0.8", 84, " 0.5", " 0.0", " 0.0"},  {"0.8", 85, " 0.5", " 0.5", " 0.8"},
    {"0.8", 168, " 1.5", " 0.5", " 0.8"}, {"0.8", 169, " 1.5", " 1.0", " 1.7"},
    {"0.9", 230, " 2.0", " 0.5", " 1.1"}, {"0.9", 231, " 2.0", " 1.0", " 2.3"},
};

TEST(TimeDilation, CountersShowEachReturnPointOnTheFrameItIsReached) {
  for (const char* beta : {"0.6", "0.8", "0.9"}) {
    std::vector<int> frames;
    for (const CounterCase& c : kCounterCases)
      if (std::string(c.beta) == beta) frames.push_back(c.frames);
    const Session s = RunSession(WithShotsAt(std::string("7\n") + beta + "\n", frames));
    const std::vector<const Pause*> shots = s.pausesOf("shot");
    ASSERT_EQ(shots.size(), frames.size()) << beta;
    std::size_t i = 0;
    for (const CounterCase& c : kCounterCases) {
      if (std::string(c.beta) != beta) continue;
      const Pause& p = *shots[i++];
      SCOPED_TRACE(std::string("beta ") + beta + " after " + std::to_string(c.frames) + " frames");
      EXPECT_EQ(CounterValue(p, 24), c.row24);
      EXPECT_EQ(CounterValue(p, 25), c.row25);
      EXPECT_EQ(CounterValue(p, 26), c.row26);
    }
  }
}

TEST(TimeDilation, FixedScreenShowsHeadingCountersAndBothClocks) {
  const Session s = RunSession("7\n0.6\n{frames 10}{shot}");
  ASSERT_EQ(s.pausesOf("shot").size(), 1u);
  const Pause& p = *s.pausesOf("shot")[0];
  EXPECT_EQ(p.row(3), "              RELATIVITY: time dilatation beta .60");
  EXPECT_EQ(p.rowColor(3), 11);
  EXPECT_EQ(p.row(24), "              proper return time clock 1.........:  0.0");
  EXPECT_EQ(p.row(25), "              proper return time clock 2.........:  0.0");
  EXPECT_EQ(p.row(26), "              return time clock 2 acc. to clock 1:  0.0");
  EXPECT_EQ(p.row(28), "(-> SPACE...)");
  EXPECT_EQ(p.rowColor(28), 3);
  for (int row : {24, 25, 26}) EXPECT_EQ(p.cell(row, 15).color, 7) << row;
  EXPECT_EQ(p.cell(24, 55).color, 11);
  EXPECT_EQ(p.cell(25, 55).color, 10);
  EXPECT_EQ(p.cell(26, 55).color, 11);

  // Frame 10 draws clock 1 at x = 0 in cyan and clock 2, after nine steps of 1.2, at x = 10.8
  // in green; clock 2's ray has left yellow dots at (1.2k, 1.6k) behind it.
  const WindowMapping w = StripWindow();
  EXPECT_EQ(p.pixelAt(w, 0, 50), 3);
  EXPECT_EQ(p.pixelAt(w, 10.8f, 50), 2);
  EXPECT_EQ(p.pixelAt(w, 6, 8), 14);
  EXPECT_EQ(p.pixelAt(w, 10.8f, 120), 0);  // the clocks end at the top of the strip
}

TEST(TimeDilation, ClockTwoAtTheRightEdgeClearsTheStripAndStartsAgain) {
  // Clock 2 moves 2*beta a frame and wraps at x = 253.5: after 212 frames at 0.6, after 159 at
  // 0.8 (there before its first return, so row 25 still shows the turn at the top).
  const struct {
    const char* beta;
    int wrap;
    const char* row25;
  } cases[] = {{"0.6", 212, " 1.5"}, {"0.8", 159, " 0.5"}};
  for (const auto& c : cases) {
    const Session s = RunSession(WithShotsAt(std::string("7\n") + c.beta + "\n", {c.wrap, c.wrap + 1}));
    ASSERT_EQ(s.pausesOf("shot").size(), 2u);
    const Pause& before = *s.pausesOf("shot")[0];
    const Pause& after = *s.pausesOf("shot")[1];
    SCOPED_TRACE(c.beta);
    EXPECT_GT(PixelsInStrip(before, 10, 253.5f, 14), 100);  // the trail of clock 2's light path
    // Of the trail only the dot of clock 2's last place before the wrap is left, set by the
    // first frame after it; clock 2 itself stands over clock 1 again.
    EXPECT_EQ(PixelsInStrip(after, 10, 253.5f, 14), 1);
    EXPECT_EQ(PixelsInStrip(after, 10, 253.5f, 2), 0);
    EXPECT_EQ(after.pixelAt(StripWindow(), 0, 50), 2);
    EXPECT_EQ(CounterValue(after, 25), c.row25);
  }
}

TEST(TimeDilation, ZeroOrAnyVelocityOutOfRangeGoesOnToLengthContraction) {
  const struct {
    const char* entry;
    bool animates;
  } cases[] = {{"0", false}, {"", false}, {"-0.5", false}, {"0.99", false}, {"0.019", false},
               {"0.02", true}, {"0.98", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("entry '") + c.entry + "'");
    const Session s = RunSession(std::string("7\n") + c.entry + "\n{frames 1}{shot}");
    ASSERT_GE(s.pauses.size(), 3u);
    const Pause& prompt = s.pauses[1];
    EXPECT_EQ(prompt.kind, "number");
    EXPECT_EQ(prompt.row(20), "           -> velocity beta (=v/c, between .02 and .98, 0=END) :");
    if (c.animates) {
      EXPECT_EQ(s.cues, (std::vector<std::string>{"l21o3ep21ep21fp21g", "l21o3gp21fp21ep21d",
                                                   "l21o3cp21cp21dp21e"}));
      EXPECT_EQ(s.pauses[2].kind, "shot");
      EXPECT_EQ(s.pauses[2].row(3), std::string("              RELATIVITY: time dilatation beta ") +
                                        (c.entry + 1));
    } else {
      // No CueGo: the length contraction introduction asks at once.
      EXPECT_EQ(s.cues, (std::vector<std::string>{"l21o3ep21ep21fp21g", "l21o3gp21fp21ep21d",
                                                   "l21o3gp21fp21ep21d"}));
      EXPECT_EQ(s.pauses[2].kind, "number");
      EXPECT_EQ(s.pauses[2].row(3), "              RELATIVITY: space-time structure");
      EXPECT_EQ(s.totalFrames, 0);
    }
  }
}

}  // namespace
}  // namespace orvelt::testing
