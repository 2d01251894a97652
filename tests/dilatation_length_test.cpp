// The length contraction animation of menu item 7 (the second procedure: a 0 at the first
// prompt leads to it), checked through shots after given numbers of frames.
//
// How the frames count: frame N draws, reads the keyboard, advances and ends with the Nth frame
// delay, and a shot timed {frames N} is taken at the end of that delay. A ray caught past a
// return point after frame N has its counters printed before frame N + 1 is drawn: the shot
// after N frames shows the old values, the shot after N + 1 the new ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dilatation_strip.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

// The labels are 45 characters from column 15: the values stand at columns 60 to 63.
std::string CounterValue(const Pause& p, int row) { return p.row(row).substr(59, 4); }

struct CounterCase {
  const char* beta;
  int frames;
  const char* row25, *row26, *row27;  // clock 2's own time; clock 1's at its 'vert.' and 'hor.' events
};

// beta 0.6 (arm 80): the upright ray turns after 63 frames (0.5, 0.6), the ray along the arm
// reaches the far end after 100 (1.0), both are back at the corner after 126 (1.0, 1.2, 1.2).
// beta 0.9: the ray along the arm reaches the far end only after 218 frames (2.1; the arm
// wrapped to the left after 117 with the ray keeping its place), both are back after 230 (2.3).
const CounterCase kCounterCases[] = {
    {"0.6", 63, " 0.0", " 0.0", " 0.0"},  {"0.6", 64, " 0.5", " 0.6", " 0.0"},
    {"0.6", 100, " 0.5", " 0.6", " 0.0"}, {"0.6", 101, " 0.5", " 0.6", " 1.0"},
    {"0.6", 126, " 0.5", " 0.6", " 1.0"}, {"0.6", 127, " 1.0", " 1.2", " 1.2"},
    {"0.9", 218, " 0.5", " 1.1", " 0.0"}, {"0.9", 219, " 0.5", " 1.1", " 2.1"},
    {"0.9", 230, " 0.5", " 1.1", " 2.1"}, {"0.9", 231, " 1.0", " 2.3", " 2.3"},
};

TEST(LengthContraction, CountersShowTheReflectionsOfClockTwoOnTheFramesTheyHappen) {
  for (const char* beta : {"0.6", "0.9"}) {
    std::vector<int> frames;
    for (const CounterCase& c : kCounterCases)
      if (std::string(c.beta) == beta) frames.push_back(c.frames);
    const Session s = RunSession(WithShotsAt(std::string("7\n0\n") + beta + "\n", frames));
    const std::vector<const Pause*> shots = s.pausesOf("shot");
    ASSERT_EQ(shots.size(), frames.size()) << beta;
    std::size_t i = 0;
    for (const CounterCase& c : kCounterCases) {
      if (std::string(c.beta) != beta) continue;
      const Pause& p = *shots[i++];
      SCOPED_TRACE(std::string("beta ") + beta + " after " + std::to_string(c.frames) + " frames");
      EXPECT_EQ(CounterValue(p, 25), c.row25);
      EXPECT_EQ(CounterValue(p, 26), c.row26);
      EXPECT_EQ(CounterValue(p, 27), c.row27);
    }
  }
}

TEST(LengthContraction, FixedScreenShowsFourCountersAndTwoLShapedClocks) {
  const Session s = RunSession("7\n0\n0.6\n{frames 10}{shot}");
  ASSERT_EQ(s.pausesOf("shot").size(), 1u);
  const Pause& p = *s.pausesOf("shot")[0];
  EXPECT_EQ(p.row(3), "              RELATIVITY: length contraction beta .60");
  EXPECT_EQ(p.rowColor(3), 11);
  EXPECT_EQ(p.row(24), "              proper return time clock 1................ :  0.0");
  EXPECT_EQ(p.row(25), "              proper return time ('vert.') clock 2...... :  0.0");
  EXPECT_EQ(p.row(26), "              return time 'vert.' clock 2 acc. to clock 1:  0.0");
  EXPECT_EQ(p.row(27), "              return time 'hor.' clock 2 acc. to clock 1 :  0.0");
  EXPECT_EQ(p.row(28), "(-> SPACE...)");
  EXPECT_EQ(p.rowColor(28), 3);
  const int valueColors[] = {11, 10, 11, 11};
  for (int row = 24; row <= 27; ++row) {
    EXPECT_EQ(p.cell(row, 15).color, 7) << row;
    EXPECT_EQ(p.cell(row, 63).color, valueColors[row - 24]) << row;
  }

  // Frame 10: clock 2's corner at x = 10.8; its arm of 80 ends at 90.8, green over clock 1's
  // cyan arm, which shows alone from there to x = 100.
  const WindowMapping w = StripWindow();
  EXPECT_EQ(p.pixelAt(w, 0, 50), 3);
  EXPECT_EQ(p.pixelAt(w, 10.8f, 50), 2);
  EXPECT_EQ(p.pixelAt(w, 50, 0), 2);
  EXPECT_EQ(p.pixelAt(w, 96, 0), 3);
  EXPECT_EQ(p.pixelAt(w, 110, 0), 0);
  EXPECT_EQ(p.pixelAt(w, 6, 8), 14);  // the trail of the upright ray
}

TEST(LengthContraction, FarEndAtTheRightEdgeClearsTheStripAndKeepsTheRayOnItsArm) {
  // The far end (2*beta a frame, plus the arm) reaches x = 253.5 after 145 frames at 0.6 and after
  // 117 at 0.9 (before the first return). The ray along the arm stays as far out from the corner
  // as it was: at 0.6 it was sent out again at the return after 126 frames and is 19 * 0.8 = 15.2
  // out; at 0.9 it has gained 0.2 a frame for 117 frames, 23.4.
  const struct {
    const char* beta;
    int wrap;
    float rayOut;      // the ray along the arm, from the corner
    float clearFrom;   // the strip right of both clocks after the wrap
    const char* row25;
  } cases[] = {{"0.6", 145, 15.2f, 110, " 1.0"}, {"0.9", 117, 23.4f, 50, " 0.5"}};
  for (const auto& c : cases) {
    const Session s = RunSession(WithShotsAt(std::string("7\n0\n") + c.beta + "\n", {c.wrap, c.wrap + 1}));
    ASSERT_EQ(s.pausesOf("shot").size(), 2u);
    const Pause& before = *s.pausesOf("shot")[0];
    const Pause& after = *s.pausesOf("shot")[1];
    SCOPED_TRACE(c.beta);
    EXPECT_GT(PixelsInStrip(before, c.clearFrom, 253.5f, 14), 50);
    // Only the trail dot of clock 2's last place before the wrap is left.
    EXPECT_EQ(PixelsInStrip(after, c.clearFrom, 253.5f, 14), 1);
    EXPECT_EQ(PixelsInStrip(after, c.clearFrom, 253.5f, 2), 0);
    EXPECT_TRUE(ColorNear(after, StripWindow(), c.rayOut, 0, 14, 4));
    EXPECT_FALSE(ColorNear(before, StripWindow(), c.rayOut, 0, 14, 4));
    EXPECT_EQ(CounterValue(after, 25), c.row25);
  }
}

TEST(LengthContraction, ZeroOrAnyVelocityOutOfRangeReturnsToTheMenu) {
  for (const char* entry : {"0", "", "-0.3", "0.99"}) {
    SCOPED_TRACE(std::string("entry '") + entry + "'");
    const Session s = RunSession(std::string("7\n0\n") + entry + "\n");
    ASSERT_EQ(s.pauses.size(), 4u);
    EXPECT_EQ(s.pauses[2].row(3), "              RELATIVITY: space-time structure");
    EXPECT_EQ(s.pauses[2].row(24), "           -> velocity beta (=v/c, between .02 and .98, 0=END) :");
    EXPECT_EQ(s.pauses[3].kind, "int");
    EXPECT_EQ(s.pauses[3].row(27), "          ->  CHOICE:");
    EXPECT_EQ(s.cues.back(), "l21o3ep21ep21fp21g");
    EXPECT_EQ(s.totalFrames, 0);
  }
  const Session s = RunSession("7\n0\n0.98\n{frames 1}{shot}");
  ASSERT_EQ(s.pausesOf("shot").size(), 1u);
  EXPECT_EQ(s.pausesOf("shot")[0]->row(3), "              RELATIVITY: length contraction beta .98");
  EXPECT_EQ(s.cues.back(), "l21o3cp21cp21dp21e");
}

}  // namespace
}  // namespace orvelt::testing
