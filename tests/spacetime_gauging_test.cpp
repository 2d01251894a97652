#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/gauging_top_rows.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

// Item 8 through the two fabric pictures (three spaces) and the eight stages of the gauging.
Session Gauging(const std::string& beta) { return RunSession("8\n" + beta + "\n" + std::string(11, ' ')); }

// The pause that closes gauging stage n (1 to 8).
constexpr int Stage(int n) { return 4 + n; }

int Count(const Pause& p, int color) {
  int count = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) count += p.pixel(x, y) == color;
  return count;
}

TEST(GaugingDemo, SweepRunsOneHundredEightyOneSlowFramesAndLeavesTheHyperbolaeAsDots) {
  const Session s = Gauging("0.6");
  ASSERT_GE(s.pauses.size(), 13u);
  const Pause& sweep = s.pauses[Stage(1)];
  EXPECT_EQ(sweep.kind, "space");
  EXPECT_EQ(sweep.frames, 181);
  for (int n = 2; n <= 8; ++n) EXPECT_EQ(s.pauses[Stage(n)].frames, 0) << "stage " << n;
  // The last velocity shown lies just below 0.9.
  EXPECT_EQ(sweep.row(1), "Gauging spacetime: units" + std::string(45, ' ') + "v/c = 0.90");
  EXPECT_EQ(sweep.cell(1, 1).color, 10);
  EXPECT_EQ(sweep.row(9), std::string(37, ' ') + "ct' = 1");
  EXPECT_EQ(sweep.row(17), std::string(51, ' ') + "x' = 1");
  EXPECT_EQ(sweep.cell(17, 52).color, 10);
  // The tips (30*gamma, 30*gamma*v) and their mirror images: x^2 - ct^2 = 900 and ct^2 - x^2 = 900.
  const WindowMapping w = StandardWindow();
  struct Tip {
    float t, x;
  };
  // v = -0.9, -0.8, 0.6, 0.28 and 0.89, the last one that leaves its tips behind.
  for (const Tip tip : {Tip{68.82f, -61.94f}, {50, -40}, {37.5f, 22.5f}, {31.25f, 8.75f}, {65.80f, 58.56f}}) {
    SCOPED_TRACE(tip.t);
    EXPECT_TRUE(ColorNear(sweep, w, tip.t, tip.x, 10));
    EXPECT_TRUE(ColorNear(sweep, w, tip.x, tip.t, 10));
  }
  // The tips for v just below 0.9 are erased with their vectors and get no dot.
  EXPECT_FALSE(ColorNear(sweep, w, 68.82f, 61.94f, 10));
  EXPECT_FALSE(ColorNear(sweep, w, 61.94f, 68.82f, 10));
  // Inside the hyperbolae nothing is left of the unit vectors: the last pair is erased too.
  EXPECT_EQ(Count(sweep, 2), 0);
  EXPECT_EQ(sweep.pixelAt(w, 15, 5), 0);
}

struct StageCase {
  const char* beta;
  float sign;
  int timeLabelColumn, spaceLabelRow;
  const char* velocity;
};

TEST(GaugingDemo, UnitsOfBothFramesAndTheirDilatationAndContraction) {
  for (const StageCase c : {StageCase{"0.6", 1, 54, 5, "v/c = 0.60"}, {"-0.6", -1, 20, 25, "v/c = -.60"}}) {
    SCOPED_TRACE(c.beta);
    const Session s = Gauging(c.beta);
    const WindowMapping w = StandardWindow();
    const float m = c.sign;  // the mirror of the figures for the opposite velocity

    const Pause& units = s.pauses[Stage(2)];
    EXPECT_EQ(units.row(1), "Units x,t and x',t'(beta)" + std::string(11, ' ') + "ct" + std::string(31, ' ') +
                                c.velocity);
    EXPECT_EQ(units.cell(1, 1).color, 15);
    EXPECT_EQ(units.cell(1, 70).color, 10);
    EXPECT_EQ(units.row(9), "");  // "ct' = 1" blanked
    EXPECT_EQ(units.row(17), std::string(75, ' ') + "x");  // "x' = 1" blanked
    EXPECT_EQ(units.cell(2, c.timeLabelColumn).character, U'c');
    EXPECT_EQ(units.cell(2, c.timeLabelColumn).color, 10);
    EXPECT_EQ(units.cell(c.spaceLabelRow, 76).character, U'x');
    EXPECT_EQ(units.cell(c.spaceLabelRow, 77).character, U'\'');
    // The rest frame's unit vectors to 30 on both axes; the moving frame's to (37.5, 22.5) and
    // (22.5, 37.5), mirrored for the opposite velocity.
    EXPECT_EQ(units.pixelAt(w, 20, 0), 15);
    EXPECT_EQ(units.pixelAt(w, 0, 20), 15);
    EXPECT_EQ(units.pixelAt(w, 40, 0), 7);
    EXPECT_TRUE(ColorNear(units, w, 18.75f, m * 11.25f, 10));
    EXPECT_TRUE(ColorNear(units, w, m * 11.25f, 18.75f, 10));
    EXPECT_TRUE(ColorNear(units, w, 150, m * 90, 2));  // the x' axis
    EXPECT_TRUE(ColorNear(units, w, m * 90, 150, 2));  // the ct' axis

    const Pause& restLine = s.pauses[Stage(3)];
    EXPECT_EQ(restLine.row(1).substr(0, 29), "World line unit    x         ");
    EXPECT_EQ(restLine.cell(1, 1).color, 11);
    EXPECT_EQ(restLine.pixelAt(w, 30, 100), 11);
    EXPECT_EQ(restLine.pixelAt(w, 30, -100), 11);

    // The world line of x' = 1 crosses the x axis at 24 and runs parallel to ct'.
    const Pause& movingLine = s.pauses[Stage(4)];
    EXPECT_EQ(movingLine.row(1).substr(0, 29), "World line unit x'           ");
    EXPECT_EQ(movingLine.cell(1, 1).color, 3);
    EXPECT_TRUE(ColorNear(movingLine, w, 24 + m * 60, 100, 3));
    EXPECT_TRUE(ColorNear(movingLine, w, 24 - m * 60, -100, 3));

    // One unit of t' reaches ct = 37.5 on the rest clock.
    const Pause& dilatation = s.pauses[Stage(5)];
    EXPECT_EQ(dilatation.row(1).substr(0, 29), "Time dilatation t' in t      ");
    EXPECT_EQ(dilatation.cell(1, 1).color, 13);
    EXPECT_EQ(dilatation.pixelAt(w, 0, 34), 13);
    EXPECT_EQ(dilatation.pixelAt(w, 0, 25), 15);
    EXPECT_EQ(dilatation.pixelAt(w, 0, 45), 7);
    EXPECT_EQ(dilatation.pixelAt(w, m * 11.25f, 37.5f), 7);

    // The moving unit rod covers 24 of the rest frame's 30.
    const Pause& contraction = s.pauses[Stage(6)];
    EXPECT_EQ(contraction.row(1).substr(0, 29), "Length contraction x' in x   ");
    EXPECT_EQ(contraction.cell(1, 1).color, 11);
    EXPECT_EQ(contraction.pixelAt(w, 27, 0), 11);
    EXPECT_EQ(contraction.pixelAt(w, 20, 0), 15);

    // One unit of t reaches ct' = 1.25 units, at (28.125, 46.875), on the moving clock.
    const Pause& backDilatation = s.pauses[Stage(7)];
    EXPECT_EQ(backDilatation.row(1).substr(0, 29), "Time dilatation t in t'      ");
    EXPECT_EQ(backDilatation.cell(1, 1).color, 13);
    EXPECT_TRUE(ColorNear(backDilatation, w, m * 25.3125f, 42.1875f, 13));
    EXPECT_TRUE(ColorNear(backDilatation, w, m * 14.0625f, 38.4375f, 7));

    // The rest unit rod covers the x' axis from (30, 18) to the unit tip (37.5, 22.5).
    const Pause& backContraction = s.pauses[Stage(8)];
    EXPECT_EQ(backContraction.row(1).substr(0, 29), "Length contraction x in x'   ");
    EXPECT_EQ(backContraction.cell(1, 1).color, 11);
    EXPECT_TRUE(ColorNear(backContraction, w, 33.75f, m * 20.25f, 11));
  }
}

// From beta of about 0.84 up the x' label stands on row 2, so the speed readout stays readable.
TEST(GaugingDemo, SpeedReadoutStaysWholeAtHighVelocity) {
  ExpectGaugingTopRowsAtHighVelocity({"Units x,t and x',t'(beta)", "World line unit    x", "World line unit x'",
                                      "Time dilatation t' in t", "Length contraction x' in x",
                                      "Time dilatation t in t'", "Length contraction x in x'"});
}

}  // namespace
}  // namespace orvelt::testing
