// The two diagrams that open menu item 9, as a user meets them: the space seen by an observer at
// rest and by one moving with the typed velocity, each at the end of its sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/session.h"

namespace orvelt::testing {
namespace {

const WindowMapping kWindow = StandardWindow();

enum Wait { kMenu, kVelocity, kRestDiagram, kMovingDiagram };

// Item 9 up to the length prompt, for a typed velocity.
const Session& DiagramsRun(const std::string& beta) {
  static std::map<std::string, Session> runs;
  auto found = runs.find(beta);
  if (found == runs.end()) found = runs.emplace(beta, RunSession("9\\n" + beta + "\\n  ")).first;
  return found->second;
}

TEST(WatchSpaces, RestObserverEndsWithItsConeAndPresentAtCt120) {
  const Session& s = DiagramsRun("0.5");
  const Pause& p = s.pauses.at(kRestDiagram);
  ASSERT_EQ(p.kind, "space");
  EXPECT_EQ(p.frames, 91);  // ct from -150 to 120 in steps of 3
  EXPECT_EQ(p.row(1), "Space as seen by xt                 ct");
  EXPECT_EQ(p.cell(1, 1).color, 12);
  EXPECT_EQ(p.cell(1, 37).color, 11);
  EXPECT_EQ(p.row(17).substr(75), "x");
  EXPECT_EQ(p.cell(17, 76).color, 11);

  EXPECT_TRUE(ColorNear(p, kWindow, -150, 120, 12));   // the present at ct = 120
  EXPECT_FALSE(ColorNear(p, kWindow, -150, 60, 12));   // ... the ones before it erased
  EXPECT_TRUE(ColorNear(p, kWindow, -60, 60, 14));     // the cone's two sides, 45 degrees below the tip
  EXPECT_TRUE(ColorNear(p, kWindow, 60, 60, 14));
  EXPECT_FALSE(ColorNear(p, kWindow, -30, 30, 14));    // the cone of ct = 60, erased
  EXPECT_TRUE(ColorNear(p, kWindow, -100, 0, 11));     // the x axis and the ct axis redrawn
  EXPECT_TRUE(ColorNear(p, kWindow, 0, -100, 11));
  EXPECT_TRUE(ColorNear(p, kWindow, 0, 135, 11));
  EXPECT_TRUE(ColorNear(p, kWindow, 2, 120, 7));  // the observer's mark, radius 2, on the tip
  EXPECT_TRUE(ColorNear(p, kWindow, -2, 120, 7));
}

struct MovingCase {
  std::string typed;
  float beta;
  int timeLabelColumn;
  int spaceLabelRow;
};

const MovingCase kMovingCases[] = {
    {"0.5", 0.5f, 51, 6},    // 14 - 7.5 = 6.5 goes to the even 6
    {"0.1", 0.1f, 40, 12},   // 14 - 1.5 lies just below 12.5 in single precision
    {"0.9", 0.9f, 62, 1},    // 14 - 13.5 lies just above 0.5
    {"-0.5", -0.5f, 23, 24},  // 21.5 to the even 22, plus 2
    {"-0.9", -0.9f, 12, 28},  // 27 plus 2, lowered to 28
};

void PrintTo(const MovingCase& c, std::ostream* out) { *out << "beta " << c.typed; }

class WatchSpacesMovingTest : public ::testing::TestWithParam<MovingCase> {};

INSTANTIATE_TEST_SUITE_P(Velocities, WatchSpacesMovingTest, ::testing::ValuesIn(kMovingCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(WatchSpacesMovingTest, MovingObserverEndsWithTiltedPresentAndLabelledAxes) {
  const MovingCase& c = GetParam();
  const Session& s = DiagramsRun(c.typed);
  const Pause& p = s.pauses.at(kMovingDiagram);
  ASSERT_EQ(p.kind, "space");
  EXPECT_EQ(p.frames, 91);
  EXPECT_EQ(p.row(1).substr(0, 21), "Space as seen by x't'");
  EXPECT_EQ(p.cell(1, 1).color, 12);
  EXPECT_EQ(p.cell(1, 30).color, 12);  // padded with blanks to 30
  EXPECT_EQ(p.row(2).substr(c.timeLabelColumn - 1, 3), "ct'");
  EXPECT_EQ(p.cell(2, c.timeLabelColumn).color, 10);
  EXPECT_EQ(p.row(c.spaceLabelRow).substr(75), "x'");
  EXPECT_EQ(p.cell(c.spaceLabelRow, 76).color, 10);

  const float b = c.beta;
  // The ct' axis (the observer's world line) and the x' axis.
  EXPECT_TRUE(ColorNear(p, kWindow, 128 * b, 128, 10));
  EXPECT_TRUE(ColorNear(p, kWindow, -135 * b, -135, 10));
  EXPECT_TRUE(ColorNear(p, kWindow, 150, 150 * b, 10));
  // The last present crosses x = 0 at 120*(1 - beta^2); the one of ct = 60 is gone.
  EXPECT_TRUE(ColorNear(p, kWindow, 0, 120 * (1 - b * b), 12));
  EXPECT_FALSE(ColorNear(p, kWindow, 0, 60 * (1 - b * b), 12));
  // The cone with its tip on the observer at (120*beta, 120); the cone of ct = 60 erased.
  EXPECT_TRUE(ColorNear(p, kWindow, 120 * b - 60, 60, 14));
  EXPECT_TRUE(ColorNear(p, kWindow, 120 * b + 60, 60, 14));
  EXPECT_FALSE(ColorNear(p, kWindow, 60 * b - 30, 30, 14));
  EXPECT_TRUE(ColorNear(p, kWindow, 120 * b - 2, 120, 10));  // the observer's mark, radius 2, on the tip
  EXPECT_TRUE(ColorNear(p, kWindow, 120 * b + 2, 120, 10));
}

// The pixels of `cells` text cells from (row, column).
std::vector<int> CellPixels(const Pause& p, int row, int column, int cells) {
  std::vector<int> out;
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = (column - 1) * 8; x < (column - 1 + cells) * 8; ++x) out.push_back(p.pixel(x, y));
  return out;
}

TEST(WatchSpaces, CaptionAndLabelsStandClearOverTheSweep) {
  // Printed again after the sweep, each shows its glyphs alone, whatever lines ran through it.
  const Pause& reference = DiagramsRun("0.5").pauses.at(kMovingDiagram);
  for (const MovingCase& c : kMovingCases) {
    const Pause& p = DiagramsRun(c.typed).pauses.at(kMovingDiagram);
    EXPECT_EQ(CellPixels(p, 1, 1, 30), CellPixels(reference, 1, 1, 30)) << c.typed;
    EXPECT_EQ(CellPixels(p, 2, c.timeLabelColumn, 3), CellPixels(reference, 2, 51, 3)) << c.typed;
    EXPECT_EQ(CellPixels(p, c.spaceLabelRow, 76, 2), CellPixels(reference, 6, 76, 2)) << c.typed;
  }
}

TEST(WatchSpaces, VelocityOutOfRangeDrawsNoDiagram) {
  const Session s = RunSession("9\\n0.95\\n");
  ASSERT_EQ(s.pauses.size(), 3u);
  EXPECT_EQ(s.pauses[2].kind, "int");
  EXPECT_EQ(s.pauses[2].row(27), "          ->  CHOICE:");
  EXPECT_EQ(s.totalFrames, 0);
}

}  // namespace
}  // namespace orvelt::testing
