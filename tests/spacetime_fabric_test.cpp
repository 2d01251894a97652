#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/session.h"

namespace orvelt::testing {
namespace {

// Item 8 up to the two pictures of the line fabric: pause 2 is the light weave, 3 the rest
// frame's weave, 4 the moving frame's weave over the dimmed one.
Session Fabric(const std::string& beta) { return RunSession("8\n" + beta + "\n   "); }

constexpr int kLightWeave = 2, kRestWeave = 3, kMovingWeave = 4;

// Pixels of one colour outside the space prompt's row (pixel rows 432 to 447).
int CountOutsidePrompt(const Pause& p, int color) {
  int count = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    if (y >= 27 * kCellHeight && y < 28 * kCellHeight) continue;
    for (int x = 0; x < kScreenWidth; ++x) count += p.pixel(x, y) == color;
  }
  return count;
}

TEST(LightFabricDemo, LightLinesAndTheYellowConeAreTheSameForEveryVelocity) {
  const Session slow = Fabric("0.5"), fast = Fabric("-0.9");
  const Pause& weave = slow.pauses[kLightWeave];
  EXPECT_EQ(weave.kind, "space");
  EXPECT_EQ(weave.frames, 0);
  EXPECT_EQ(weave.row(1), "Sp-T as fabric of light lines");
  EXPECT_EQ(weave.rowColor(1), 15);
  const WindowMapping w = StandardWindow();
  for (float t : {-140.0f, -50.0f, 50.0f, 140.0f}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(weave.pixelAt(w, t, t), 14);
    EXPECT_EQ(weave.pixelAt(w, -t, t), 14);
  }
  // Light lines through (5k, 0) both ways; halfway between two of them nothing is drawn.
  EXPECT_EQ(weave.pixelAt(w, 55, 50), 7);
  EXPECT_EQ(weave.pixelAt(w, -140, -50), 7);
  EXPECT_EQ(weave.pixelAt(w, 190, 0), 7);
  EXPECT_EQ(weave.pixelAt(w, 52.5f, 50), 0);
  EXPECT_EQ(weave.screen.pixels, fast.pauses[kLightWeave].screen.pixels);
}

TEST(LineFabricDemo, RestFrameWeaveIsDimmedUnderTheMovingFrame) {
  const Session s = Fabric("0.5");
  const WindowMapping w = StandardWindow();
  const Pause& rest = s.pauses[kRestWeave];
  EXPECT_EQ(rest.frames, 0);
  EXPECT_EQ(rest.row(1), "Sp-T as fabric of x/ct lines        ct");
  EXPECT_EQ(rest.cell(1, 1).color, 15);
  EXPECT_EQ(rest.cell(1, 37).color, 11);
  EXPECT_EQ(rest.row(17), std::string(75, ' ') + "x");
  EXPECT_EQ(rest.pixelAt(w, 0, 50), 11);
  EXPECT_EQ(rest.pixelAt(w, 100, 0), 11);
  // Lines every 3 units: x = -189 and ct = 120 lie on the weave, x = -190.5 between two lines.
  EXPECT_EQ(rest.pixelAt(w, -189, 100), 7);
  EXPECT_EQ(rest.pixelAt(w, -180, 120), 7);
  EXPECT_EQ(rest.pixelAt(w, -190.5f, 119.5f), 0);

  const Pause& moving = s.pauses[kMovingWeave];
  EXPECT_EQ(moving.frames, 0);
  EXPECT_EQ(moving.row(1), "Sp-T as fabric of x'/ct' lines");
  EXPECT_EQ(moving.cell(1, 1).color, 10);
  EXPECT_EQ(moving.row(17), "");  // the "x" label is blanked
  // Nothing light cyan is left of the first axes and nothing light grey of the first weave.
  EXPECT_EQ(CountOutsidePrompt(moving, 11), 0);
  EXPECT_EQ(CountOutsidePrompt(moving, 7), 0);
  // In the upper left corner no line of the moving frame passes: the weave there is dimmed.
  EXPECT_EQ(moving.pixelAt(w, -189, 100), 8);
  EXPECT_EQ(moving.pixelAt(w, -180, 120), 8);
  // On the old x axis, between the moving frame's lines crossing it, it is dark grey too.
  EXPECT_EQ(moving.pixelAt(w, 100.5f, 0), 8);
  // The moving frame's axes through the origin: x' with slope 0.5, ct' with slope 2.
  EXPECT_TRUE(ColorNear(moving, w, 150, 75, 10));
  EXPECT_TRUE(ColorNear(moving, w, -60, -120, 10));
  // Its lines through (3k, 0) parallel to ct' and through (0, 3k) parallel to x'.
  EXPECT_TRUE(ColorNear(moving, w, 53, 100, 2));
  EXPECT_TRUE(ColorNear(moving, w, -100, -47, 2));
}

struct LabelCase {
  const char* beta;
  int timeColumn;  // "ct'" on row 2
  int spaceRow;    // "x'" in column 76
};

TEST(LineFabricDemo, MovingFrameAxesAreLabelledWhereTheirSlopePutsThem) {
  for (const LabelCase c : {LabelCase{"0.5", 51, 6}, {"-0.5", 23, 24}, {"0.9", 62, 1}, {"-0.9", 12, 28},
                            {"0.3", 45, 9}, {"0.1", 40, 12}, {"-0.85", 13, 28}}) {
    SCOPED_TRACE(c.beta);
    const Session s = Fabric(c.beta);
    const Pause& moving = s.pauses[kMovingWeave];
    EXPECT_EQ(moving.cell(2, c.timeColumn).character, U'c');
    EXPECT_EQ(moving.cell(2, c.timeColumn + 2).character, U'\'');
    EXPECT_EQ(moving.cell(2, c.timeColumn).color, 10);
    EXPECT_EQ(moving.cell(c.spaceRow, 76).character, U'x');
    EXPECT_EQ(moving.cell(c.spaceRow, 77).character, U'\'');
    EXPECT_EQ(moving.cell(c.spaceRow, 76).color, 10);
  }
}

}  // namespace
}  // namespace orvelt::testing
