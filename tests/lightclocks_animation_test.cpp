// Item 6's four animations as a user runs them: how many frames each phase lasts, and where the
// pulses and the clock centres stand on the line of space at chosen frames of each phase.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/session.h"

namespace orvelt::testing {
namespace {

constexpr int kYellow = 14, kLightGreen = 10, kLightCyan = 11, kCyan = 3;
constexpr float kSpaceLineY = -60;  // -0.4 * scale

std::string Item6Keys(const std::string& beta, const std::string& afterVelocity) {
  return "6\\n" + beta + "\\n" + afterVelocity;
}

// The centre column of the mark (a small circle) of `colour` on the line of space within five
// pixels of world x; NaN if there is none.
double MarkCentreColumn(const Pause& p, int colour, float nearX) {
  const WindowMapping w = StandardWindow();
  const int row = static_cast<int>(std::floor(w.pixelY(kSpaceLineY) + 0.5));
  const int around = static_cast<int>(std::floor(w.pixelX(nearX) + 0.5));
  int low = kScreenWidth, high = -1;
  for (int x = around - 5; x <= around + 5; ++x)
    if (p.pixel(x, row) == colour) low = std::min(low, x), high = std::max(high, x);
  return high < 0 ? std::numeric_limits<double>::quiet_NaN() : (low + high) / 2.0;
}

struct PhaseFrames {
  const char* beta;
  std::vector<long> atRest, moving, movingSeenAtRest, restSeenMoving;
};

long Sum(const std::vector<long>& phases) {
  long total = 0;
  for (long n : phases) total += n;
  return total;
}

TEST(LightClockAnimations, EachProcedureRunsItsPhasesFrameByFrameThenWaitsForTheSpaceBar) {
  const PhaseFrames cases[] = {
      // R = 40, Rc = 34.64: ctNow 0 to 34 and 34.64 to 68.64; own time 0 to 40 and 40 to 80;
      // turns at 23.09 and 69.28, tick at 92.38. The clock at rest seen moving steps 0.8 (a
      // hundredth of its tick of 80): the sums of 0.8f reach 19.9999981 just below the first
      // turn (20.0000019), 59.9999657 below the second, and 80.000061 passes the tick.
      {"0.5", {35, 35}, {41, 41}, {24, 47, 24}, {26, 51, 25}},
      // The same clocks mirrored, each phase as long as for 0.5.
      {"-0.5", {35, 35}, {41, 41}, {24, 47, 24}, {26, 51, 25}},
      // R = 48, Rc = 20.92: turns at 11.01 and 209.23 (tick 220.24); steps of 0.96 between 4.8,
      // 91.2 and 96.
      {"0.9", {21, 21}, {49, 49}, {12, 199, 12}, {6, 91, 6}},
  };
  for (const PhaseFrames& c : cases) {
    SCOPED_TRACE(c.beta);
    const Session s = RunSession(Item6Keys(c.beta, "        "));
    const std::vector<const Pause*> waits = s.pausesOf("space");
    ASSERT_EQ(waits.size(), 8u);
    EXPECT_EQ(waits[0]->frames, Sum(c.atRest));
    EXPECT_EQ(waits[1]->frames, Sum(c.moving));
    EXPECT_EQ(waits[2]->frames, Sum(c.movingSeenAtRest));
    EXPECT_EQ(waits[3]->frames, Sum(c.restSeenMoving));
    for (int still = 4; still < 8; ++still) EXPECT_EQ(waits[still]->frames, 0) << "still picture " << still;
    // After the eighth space the menu comes back.
    EXPECT_EQ(s.pauses.back().kind, "int");
    EXPECT_EQ(s.pauses.back().row(27), "          ->  CHOICE:");
    EXPECT_EQ(s.cues.back(), "l21o3ep21ep21fp21g");
  }
}

struct Mark {
  int colour;
  float x;
};

struct FrameCase {
  const char* what;
  const char* beta;
  int spacesBefore;  // the procedures that come first
  long frame;        // the shot is taken after this many frames of the procedure
  std::vector<Mark> marks;
};

// Each frame chosen so that one frame more or less in an earlier phase moves a pulse by a whole
// unit of x (1.6 pixels), and so that the pulses run the way their phase sends them.
TEST(LightClockAnimations, PulsesAndCentresStandWhereTheirPhaseHasBroughtThem) {
  const FrameCase cases[] = {
      // The clock at rest: out at ctNow = 29; back, frame 6 of the return at ctNow = Rc + 5.
      {"at rest, outward", "0.5", 0, 30, {{kYellow, -29}, {kYellow, 29}, {kLightGreen, 14.5f}, {kLightCyan, 0}}},
      {"at rest, return", "0.5", 0, 41, {{kYellow, -29.641f}, {kYellow, 29.641f}, {kLightGreen, 19.82f}}},
      {"at rest, return", "-0.5", 0, 41, {{kYellow, -29.641f}, {kYellow, 29.641f}, {kLightGreen, -19.82f}}},
      // The clock in motion at own time 19 and 50: x = (t*beta + p)*gamma with gamma = 1.1547.
      {"in motion, outward", "0.5", 1, 20, {{kYellow, -10.97f}, {kYellow, 32.91f}, {kLightGreen, 10.97f}, {kCyan, 0}}},
      {"in motion, return", "0.5", 1, 52, {{kYellow, -5.774f}, {kYellow, 63.51f}, {kLightGreen, 28.87f}}},
      {"in motion, return", "-0.5", 1, 52, {{kYellow, -63.51f}, {kYellow, 5.774f}, {kLightGreen, -28.87f}}},
      // The moving clock seen at rest, one frame past each turn: ctNow 24.094 (pulse A back from
      // the rear return point, B still out) and 71.282 (both back).
      {"seen at rest, phase 2", "0.5", 2, 26, {{kYellow, -22.094f}, {kYellow, 24.094f}, {kLightGreen, 12.047f}}},
      {"seen at rest, phase 3", "0.5", 2, 74, {{kYellow, 25.094f}, {kYellow, 67.282f}, {kLightGreen, 35.641f}}},
      {"seen at rest, phase 2", "-0.5", 2, 26, {{kYellow, 22.094f}, {kYellow, -24.094f}, {kLightGreen, -12.047f}}},
      {"seen at rest, phase 3", "-0.5", 2, 74, {{kYellow, -25.094f}, {kYellow, -67.282f}, {kLightGreen, -35.641f}}},
      // The clock at rest seen moving, at moving time 9.6, 30.4 and 69.6 (beta 0.5); for -0.5 the
      // mirror image.
      {"rest seen moving, phase 1", "0.5", 3, 13, {{kYellow, -5.543f}, {kYellow, 16.63f}, {kLightGreen, 5.543f}}},
      {"rest seen moving, phase 2", "0.5", 3, 40, {{kYellow, 28.64f}, {kYellow, -17.55f}, {kLightGreen, 17.55f}}},
      {"rest seen moving, phase 3", "0.5", 3, 90, {{kYellow, 6.004f}, {kYellow, -18.01f}, {kLightGreen, 40.18f}}},
      {"rest seen moving, phase 2", "-0.5", 3, 40, {{kYellow, -28.64f}, {kYellow, 17.55f}, {kLightGreen, -17.55f}}},
      {"rest seen moving, phase 3", "-0.5", 3, 90, {{kYellow, -6.004f}, {kYellow, 18.01f}, {kLightGreen, -40.18f}}},
  };
  const WindowMapping w = StandardWindow();
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", beta " + c.beta + ", frame " + std::to_string(c.frame));
    const Session s = RunSession(
        Item6Keys(c.beta, std::string(c.spacesBefore, ' ') + "{frames " + std::to_string(c.frame) + "}{shot}"));
    const std::vector<const Pause*> shots = s.pausesOf("shot");
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_EQ(shots[0]->frames, c.frame);
    for (const Mark& m : c.marks) {
      SCOPED_TRACE("mark of colour " + std::to_string(m.colour) + " at x = " + std::to_string(m.x));
      EXPECT_NEAR(MarkCentreColumn(*shots[0], m.colour, m.x), w.pixelX(m.x), 0.75);
    }
  }
}

}  // namespace
}  // namespace orvelt::testing
