#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/session.h"

namespace orvelt::testing {
namespace {

// Item 5 with one velocity and the three space-bar presses: pauses 2, 3 and 4 close the stages.
Session WorldLines(const std::string& beta) { return RunSession("5\n" + beta + "\n   "); }

constexpr int kRest = 2, kMotion = 3, kLight = 4;

int PixelX(const WindowMapping& w, float x) { return static_cast<int>(std::floor(w.pixelX(x) + 0.5)); }
int PixelY(const WindowMapping& w, float y) { return static_cast<int>(std::floor(w.pixelY(y) + 0.5)); }

// Where a track of one colour runs along a pixel row, and its longest run of other pixels.
struct Track {
  int first = -1, last = -1, longestGap = 0;
};
Track TrackOnRow(const Pause& p, int y, int color) {
  Track t;
  int gap = 0;
  for (int x = 0; x < kScreenWidth; ++x) {
    if (p.pixel(x, y) != color) {
      ++gap;
      continue;
    }
    if (t.first < 0) t.first = x;
    else t.longestGap = std::max(t.longestGap, gap);
    t.last = x;
    gap = 0;
  }
  return t;
}

struct LabelCase {
  const char* beta;
  int column;  // of "ct'" on row 2
};

TEST(WorldLinesDemo, EachStageRunsNinetyOneFramesAndLabelsTheMovingWorldLine) {
  for (const LabelCase c : {LabelCase{"0.5", 51}, {"-0.9", 12}, {"0.9", 62}, {"0.1", 40}, {"-0.1", 34}}) {
    SCOPED_TRACE(c.beta);
    const Session s = WorldLines(c.beta);
    ASSERT_GE(s.pauses.size(), 5u);
    for (int stage : {kRest, kMotion, kLight}) {
      EXPECT_EQ(s.pauses[stage].kind, "space");
      EXPECT_EQ(s.pauses[stage].frames, 91);
    }
    EXPECT_EQ(s.pauses[kRest].row(1), "World line: rest                    ct");
    EXPECT_EQ(s.pauses[kRest].rowColor(1), 15);
    EXPECT_EQ(s.pauses[kMotion].row(1), "World line: motion                  ct");
    EXPECT_EQ(s.pauses[kMotion].rowColor(1), 10);
    EXPECT_EQ(s.pauses[kLight].row(1), "World lines: light                  ct");
    EXPECT_EQ(s.pauses[kLight].rowColor(1), 14);
    EXPECT_EQ(s.pauses[kRest].row(2), "");
    const Pause& motion = s.pauses[kMotion];
    EXPECT_EQ(motion.row(2), std::string(c.column - 1, ' ') + "ct'");
    EXPECT_EQ(motion.cell(2, c.column).color, 10);
    EXPECT_EQ(motion.cell(14, 76).character, U'x');
    EXPECT_EQ(motion.cell(28, 76).character, U'x');
    // The space line at -0.9*scale, left of where any mark goes.
    EXPECT_TRUE(ColorNear(s.pauses[kRest], StandardWindow(), -190, -135, 7));
  }
}

TEST(WorldLinesDemo, AVelocityOutOfRangeBringsTheMenuBackAtOnce) {
  for (const char* beta : {"0", "", "0.95", "0.05", "-0.91"}) {
    SCOPED_TRACE(beta);
    const Session s = RunSession(std::string("5\n") + beta + "\n");
    ASSERT_EQ(s.pauses.size(), 3u);
    EXPECT_EQ(s.pauses[1].kind, "number");
    EXPECT_EQ(s.pauses[2].kind, "int");  // the menu's choice prompt
    EXPECT_EQ(s.totalFrames, 0);
  }
}

TEST(WorldLinesDemo, RestStageEndsWithTheWholeWorldLineAndARepairedXAxis) {
  const Session s = WorldLines("0.5");
  const Pause& rest = s.pauses[kRest];
  const WindowMapping w = StandardWindow();
  // The last frame reaches ct = 150, the top edge of the window.
  EXPECT_EQ(rest.pixelAt(w, 0, 150), 15);
  for (float ct : {-120.0f, -60.0f, 99.0f}) EXPECT_TRUE(ColorNear(rest, w, 0, ct, 15)) << ct;
  // The mark's circles cut the x axis around the origin; it is drawn again over the world line.
  for (int dx = -4; dx <= 4; ++dx) EXPECT_EQ(rest.pixel(PixelX(w, 0) + dx, PixelY(w, 0)), 3) << "dx " << dx;
  // The point at rest keeps its mark on the space line.
  EXPECT_EQ(rest.pixel(PixelX(w, 0) + 2, PixelY(w, -135)), 15);
}

TEST(WorldLinesDemo, MovingPointLeavesAGreenTrackThatEndsAtBetaTimesScale) {
  struct Case {
    const char* beta;
    float b;
    float trackStart, trackEnd;  // -123*beta (the first frame starts from ct = -123) and 150*beta
  };
  for (const Case c : {Case{"0.5", 0.5f, -61.5f, 75}, {"-0.9", -0.9f, 110.7f, -135}}) {
    SCOPED_TRACE(c.beta);
    const Session s = WorldLines(c.beta);
    const Pause& motion = s.pauses[kMotion];
    const WindowMapping w = StandardWindow();
    for (float ct : {-120.0f, -60.0f, 0.0f, 99.0f, 147.0f})
      EXPECT_TRUE(ColorNear(motion, w, static_cast<float>(double(c.b) * ct), ct, 10)) << ct;
    // The track on the space line ends in the last mark's circle, 2 pixels round its centre;
    // the grey line goes on beyond it.
    const int row = PixelY(w, -135), direction = c.b > 0 ? 1 : -1;
    const Track track = TrackOnRow(motion, row, 10);
    const int end = PixelX(w, c.trackEnd) + 2 * direction;
    const int start = PixelX(w, c.trackStart);
    EXPECT_EQ(direction > 0 ? track.last : track.first, end);
    EXPECT_NEAR(direction > 0 ? track.first : track.last, start, 2);
    EXPECT_LE(track.longestGap, 1);
    EXPECT_EQ(motion.pixel(end + 2 * direction, row), 7);
  }
}

TEST(WorldLinesDemo, LightSignalsRunAlongBothDiagonalsAndCoverTheSpaceLine) {
  const Session s = WorldLines("0.5");
  const Pause& light = s.pauses[kLight];
  const WindowMapping w = StandardWindow();
  for (float ct : {-120.0f, -51.0f, 99.0f, 147.0f}) {
    SCOPED_TRACE(ct);
    EXPECT_TRUE(ColorNear(light, w, ct, ct, 14));
    EXPECT_TRUE(ColorNear(light, w, -ct, ct, 14));
  }
  const Track track = TrackOnRow(light, PixelY(w, -135), 14);
  EXPECT_EQ(track.first, PixelX(w, -150) - 2);
  EXPECT_EQ(track.last, PixelX(w, 150) + 2);
  EXPECT_LE(track.longestGap, 1);
}

}  // namespace
}  // namespace orvelt::testing
