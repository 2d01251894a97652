// Menu item 9 as a user meets it: velocity, the two diagrams, the legend with the length and
// trail prompts, the object passing the observer, and the table of results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "support/session.h"

namespace orvelt::testing {
namespace {

const WindowMapping kWindow = StandardWindow();
constexpr float kBaselineY = -130.5f;
constexpr float kSeenBoxTop = -135.5f;
constexpr float kRodBoxBottom = -125.5f;

const std::string kAsk = "l21o3gp21fp21ep21d", kBeep = "l12o4d", kMenu = "l21o3ep21ep21fp21g";

// The pauses of one pass through the item, from the menu on.
enum Wait { kMenuWait, kVelocity, kRestDiagram, kMovingDiagram, kLength, kTrail, kResults, kVelocityAgain };

// One pass for a typed velocity, length and trail, then 0 at the velocity prompt back to the menu.
std::string PassKeys(const std::string& beta, const std::string& length, const std::string& trail) {
  return "9\\n" + beta + "\\n  " + length + "\\n" + trail + "\\n ";
}

const Session& PassRun(const std::string& beta, const std::string& length, const std::string& trail = "0") {
  static std::map<std::string, Session> runs;
  const std::string keys = PassKeys(beta, length, trail) + "0\\n";
  auto found = runs.find(keys);
  if (found == runs.end()) found = runs.emplace(keys, RunSession(keys)).first;
  return found->second;
}

// Pixels of `color` in the middle band of the space-time picture, below the table of results and
// above the space line (screen rows 180 to 420, all columns).
int CountInPicture(const Pause& p, int color) {
  int count = 0;
  for (int y = 180; y <= 420; ++y)
    for (int x = 0; x < kScreenWidth; ++x) count += p.pixel(x, y) == color;
  return count;
}

struct PassCase {
  std::string beta, length;
  std::string shownBeta;  // on the legend screen, without its sign
  long frames;            // all three phases
  std::string lastCt;     // row 2 from column 35: the present of the last frame drawn
  std::string table[7];   // rows 2 to 5 and 8 to 10 of the table
};

const PassCase kPasses[] = {
    // L = 43.6: approach 59 frames, crossing 0 to 48, regression 50 to 148.
    {"0.9", "100", "0.90", 134, " 148",
     {"proper length      100", "rod length          44", "watch approach     436", "watch regression    23",
      "motion             .90", "watch approach    9.00", "watch regression   .47"}},
    // L = 99.499: the crossing is ended by the picture running off the top after ctNow = 166.
    {"0.1", "100", "0.10", 59 + 84, " 166",
     {"proper length      100", "rod length          99", "watch approach     111", "watch regression    90",
      "motion             .10", "watch approach    0.11", "watch regression   .09"}},
    // A point: no crossing frame, the regression from 0 to 148.
    {"0.5", "0", "0.50", 59 + 75, " 148",
     {"proper length        0", "rod length           0", "watch approach       0", "watch regression     0",
      "motion             .50", "watch approach    1.00", "watch regression   .33"}},
    // Run with beta = 0.5: L = 43.3, crossing 0 to 86, regression 88 to 216 (regressionEnd 216.5).
    {"-0.5", "50", "0.50", 59 + 44 + 65, " 216",
     {"proper length       50", "rod length          43", "watch approach      87", "watch regression    29",
      "motion             .50", "watch approach    1.00", "watch regression   .33"}},
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << "beta " << c.beta << ", L0 " << c.length; }

class MeasureWatchPassTest : public ::testing::TestWithParam<PassCase> {};

INSTANTIATE_TEST_SUITE_P(Passes, MeasureWatchPassTest, ::testing::ValuesIn(kPasses),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(MeasureWatchPassTest, ResultsFollowTheLastFrameOfThePass) {
  const PassCase& c = GetParam();
  const Session& s = PassRun(c.beta, c.length);
  ASSERT_GE(s.pauses.size(), 9u);
  EXPECT_EQ(s.pauses[kLength].row(22), "           -> velocity beta (=v/c) : " + c.shownBeta);
  const Pause& p = s.pauses[kResults];
  ASSERT_EQ(p.kind, "space");
  EXPECT_EQ(p.frames, c.frames);
  EXPECT_EQ(p.row(2).substr(34, 4), c.lastCt);
  const int rows[] = {2, 3, 4, 5, 8, 9, 10};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(p.row(rows[i]).substr(0, 22), c.table[i]) << "row " << rows[i];
  EXPECT_EQ(p.row(7), "   Velocities:");
  EXPECT_EQ(p.row(6), "");
  // The colours of the table: lengths yellow, green, brown, light red; velocities likewise.
  const int colors[] = {14, 10, 6, 12, 10, 6, 12};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(p.rowColor(rows[i]), colors[i]) << "row " << rows[i];
  EXPECT_EQ(p.rowColor(1), 11);
  EXPECT_EQ(p.rowColor(7), 11);
  // Back at the velocity dialog; its 0 leads to the menu.
  EXPECT_EQ(s.pauses[kVelocityAgain].kind, "number");
  EXPECT_EQ(s.pauses.back().row(27), "          ->  CHOICE:");
}

TEST(MeasureWatch, PhasesChangeAtTheObserverAndAtTheBackEndPassing) {
  // beta = 0.9, L0 = 100: approach to ctNow = -2 (59 frames), crossing 0 to 48, regression from 50.
  const Session s =
      RunSession("9\\n0.9\\n  100\\n0\\n{frames 59}{shot}{frames 1}{shot}{frames 24}{shot}{frames 1}{shot}");
  const auto shots = s.pausesOf("shot");
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0]->row(2).substr(34, 4), "  -2");
  EXPECT_EQ(shots[1]->row(2).substr(34, 4), "   0");
  EXPECT_EQ(shots[2]->row(2).substr(34, 4), "  48");
  EXPECT_EQ(shots[3]->row(2).substr(34, 4), "  50");
  // ctNow = -2: both ends' light comes from the left, white between the ends, grey on to the observer.
  EXPECT_TRUE(ColorNear(*shots[0], kWindow, -9, -11, 7));
  EXPECT_TRUE(ColorNear(*shots[0], kWindow, -40, -42, 15));
  // ctNow = 48, crossing: the back end's light from the left, white all the way to the observer.
  EXPECT_TRUE(ColorNear(*shots[2], kWindow, -2, 46, 15));
  // ctNow = 50, regression: both from the right, white from the front end's event (23.7, 26.3)
  // to the back end's (0.7, 49.3), nothing above the observer's cone.
  EXPECT_TRUE(ColorNear(*shots[3], kWindow, 12, 38, 15));
  EXPECT_FALSE(ColorNear(*shots[3], kWindow, 7, 57, 15));
  EXPECT_FALSE(ColorNear(*shots[3], kWindow, -2, 48, 15));
}

TEST(MeasureWatch, OneApproachFrameShowsMeasuredAndSeenObject) {
  // beta = 0.5, L0 = 60, L = 51.96; frame 30 is ctNow = -60: rod from -82 to -30, seen from -163.9
  // to -60 (front light from (-60, -120)).
  const Session s = RunSession("9\\n0.5\\n  60\\n0\\n{frames 30}{shot}");
  const auto shots = s.pausesOf("shot");
  ASSERT_EQ(shots.size(), 1u);
  const Pause& p = *shots[0];
  EXPECT_EQ(p.row(1), "Measuring...                        ct");
  EXPECT_EQ(p.row(3), "Watching....");
  EXPECT_EQ(p.cell(3, 1).color, 12);
  EXPECT_EQ(p.row(2).substr(34), " -60");
  EXPECT_EQ(p.row(19).substr(73), " -30");
  EXPECT_EQ(p.row(20).substr(71), "   -60");
  EXPECT_EQ(p.cell(19, 77).color, 10);
  EXPECT_EQ(p.cell(20, 77).color, 12);
  EXPECT_EQ(p.row(17).substr(75), "x");
  EXPECT_EQ(p.row(28).substr(75), "x");

  EXPECT_TRUE(ColorNear(p, kWindow, 2, -60, 14));     // the observer now
  EXPECT_TRUE(ColorNear(p, kWindow, -45, -60, 2));    // measured
  EXPECT_TRUE(ColorNear(p, kWindow, -120, -60, 12));  // seen
  EXPECT_TRUE(ColorNear(p, kWindow, -80, -140, 15));  // the light between the ends
  EXPECT_TRUE(ColorNear(p, kWindow, -30, -90, 7));    // ... and from the front end to the observer
  EXPECT_TRUE(ColorNear(p, kWindow, -120, kSeenBoxTop, 12));
  EXPECT_TRUE(ColorNear(p, kWindow, -120, kSeenBoxTop - 6, 12));
  EXPECT_TRUE(ColorNear(p, kWindow, -50, kRodBoxBottom, 10));
  EXPECT_TRUE(ColorNear(p, kWindow, -50, kRodBoxBottom + 6, 10));
  EXPECT_FALSE(ColorNear(p, kWindow, -95, kRodBoxBottom + 3, 10));  // the rod box of ctNow = -62 erased
  // The frame before (ctNow = -62) is erased, its ends marked.
  EXPECT_FALSE(ColorNear(p, kWindow, -45, -62, 2));
  EXPECT_FALSE(ColorNear(p, kWindow, -120, -62, 12));
  EXPECT_EQ(p.pixelAt(kWindow, -31, -62), 10);
  EXPECT_EQ(p.pixelAt(kWindow, -31 - 51.961525f, -62), 10);
  EXPECT_EQ(p.pixelAt(kWindow, -62, -124), 10);  // its front end's light left from here
  EXPECT_EQ(p.pixelAt(kWindow, -62, -62), 12);
  EXPECT_EQ(p.pixelAt(kWindow, -62 - 103.92305f, -62), 12);
}

TEST(MeasureWatch, StaticFigureAndTheSeenApproachLength) {
  const Pause& p = PassRun("0.9", "100").pauses[kResults];
  EXPECT_EQ(p.row(1).substr(34), "  ct");
  EXPECT_EQ(p.cell(1, 37).color, 15);
  EXPECT_EQ(p.row(19).substr(73), " 133");  // 0.9*148
  EXPECT_EQ(p.row(20).substr(71), "    70");  // 0.9*148/1.9
  EXPECT_TRUE(ColorNear(p, kWindow, -150, 0, 3));
  EXPECT_TRUE(ColorNear(p, kWindow, 0, -110, 3));
  EXPECT_FALSE(ColorNear(p, kWindow, 0, -125, 3));  // the ct axis starts at -120
  // Drawn after every frame, the ct axis runs whole through the last frame's observer and rays
  // at ct = 148; only the tick at ct = L0 crosses it.
  for (float ct = -119; ct <= 149; ct += 0.5f)
    if (std::fabs(ct - 100) > 1) {
      EXPECT_EQ(p.pixelAt(kWindow, 0, ct), 3) << ct;
    }
  for (float x : {100.0f, -100.0f}) EXPECT_TRUE(ColorNear(p, kWindow, x, 2.5f, 14)) << x;  // ticks at +-L0
  EXPECT_TRUE(ColorNear(p, kWindow, 2.5f, 100, 14));
  EXPECT_TRUE(ColorNear(p, kWindow, 100, kBaselineY + 2.5f, 14));
  // The space line stops at the object at rest, which stands with its front at the observer.
  EXPECT_TRUE(ColorNear(p, kWindow, -150, kBaselineY, 7));
  EXPECT_TRUE(ColorNear(p, kWindow, 150, kBaselineY, 7));
  EXPECT_EQ(p.pixelAt(kWindow, -50, kBaselineY), 0);
  EXPECT_TRUE(ColorNear(p, kWindow, -50, kBaselineY + 3, 14));
  EXPECT_TRUE(ColorNear(p, kWindow, -50, kBaselineY - 3, 14));
  // The seen approach length L/(1 - beta) = 436 in brown, from the observer to the left edge.
  EXPECT_TRUE(ColorNear(p, kWindow, -50, kSeenBoxTop, 6));
  EXPECT_TRUE(ColorNear(p, kWindow, -190, kSeenBoxTop - 6, 6));
}

struct TrailCase {
  std::string trail;
  int grey, brown, green;  // 1 when the trail leaves that colour in the picture, else 0
};

void PrintTo(const TrailCase& c, std::ostream* out) { *out << "trail " << c.trail; }

const TrailCase kTrails[] = {
    {"0", 0, 0, 0}, {"1", 1, 0, 0}, {"2", 0, 1, 0}, {"3", 0, 0, 1}, {"7", 0, 0, 0}, {"-1", 0, 0, 0},
};

class MeasureWatchTrailTest : public ::testing::TestWithParam<TrailCase> {};

INSTANTIATE_TEST_SUITE_P(Trails, MeasureWatchTrailTest, ::testing::ValuesIn(kTrails),
                         [](const auto& info) { return "Trail" + std::to_string(info.index); });

TEST_P(MeasureWatchTrailTest, TrailsLeaveTheirColour) {
  const TrailCase& c = GetParam();
  const Pause& p = PassRun("0.5", "60", c.trail).pauses[kResults];
  // Hundreds of pixels for a trail; none at all without one.
  EXPECT_EQ(CountInPicture(p, 7) > 500, c.grey == 1) << CountInPicture(p, 7);
  EXPECT_EQ(CountInPicture(p, 6) > 500, c.brown == 1) << CountInPicture(p, 6);
  EXPECT_EQ(CountInPicture(p, 2) > 500, c.green == 1) << CountInPicture(p, 2);
  if (c.grey + c.brown + c.green == 0) {
    EXPECT_EQ(CountInPicture(p, 7), 0);
    EXPECT_EQ(CountInPicture(p, 6), 0);
    EXPECT_EQ(CountInPicture(p, 2), 0);
  }
}

TEST(MeasureWatch, LightTrailKeepsTheApproachRaysOnlyAboveTheRodBox) {
  // beta = 0.5, L = 51.96: the back end's light leaves above the rod box only from ctNow = -10 on.
  const Pause& p = PassRun("0.5", "60", "1").pauses[kResults];
  EXPECT_TRUE(ColorNear(p, kWindow, -50, -58, 7));    // ctNow = -8: from (-107.9, -119.9) to (-8, -16)
  EXPECT_FALSE(ColorNear(p, kWindow, -75, -135, 7));  // ctNow = -60 left nothing
  EXPECT_TRUE(ColorNear(p, kWindow, -50, -10, 7));    // the crossing's V of ctNow = 40, its left arm
  // The watch trail fills the band between the seen ends: at ctNow = -60 from -163.9 to -60.
  const Pause& watch = PassRun("0.5", "60", "2").pauses[kResults];
  for (float x : {-160.0f, -110.0f, -64.0f}) EXPECT_TRUE(ColorNear(watch, kWindow, x, -60, 6)) << x;
  EXPECT_FALSE(ColorNear(watch, kWindow, -56, -60, 6));
}

TEST(MeasureWatch, SecondPassStartsFromACleanScreen) {
  // A pass at 0.9 ends with its front end's light at (70.1, 77.9), inside the window; a second
  // pass at 0.5 without leaving the item must look as if it were the first.
  const Session s = RunSession(PassKeys("0.9", "100", "3") + PassKeys("0.5", "60", "3").substr(3));
  const auto waits = s.pausesOf("space");
  ASSERT_EQ(waits.size(), 6u);  // two diagrams and the results, twice
  const Pause& alone = PassRun("0.5", "60", "3").pauses[kResults];
  EXPECT_EQ(waits[5]->frames, alone.frames);
  EXPECT_EQ(waits[5]->screen.rows, alone.screen.rows);
  EXPECT_TRUE(waits[5]->screen.pixels == alone.screen.pixels);
}

struct LeaveCase {
  std::string keys;
  bool beeps;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << "keys " << c.keys; }

const LeaveCase kLeaves[] = {
    {"9\\n0.5\\n  101\\n", true},
    {"9\\n0.5\\n  -1\\n", true},
    {"9\\n0.05\\n", false},
    {"9\\n\\n", false},
};

class MeasureWatchLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

INSTANTIATE_TEST_SUITE_P(Leaving, MeasureWatchLeaveTest, ::testing::ValuesIn(kLeaves),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(MeasureWatchLeaveTest, OutOfRangeReturnsToTheMenu) {
  const LeaveCase& c = GetParam();
  const Session s = RunSession(c.keys);
  ASSERT_GE(s.pauses.size(), 3u);
  EXPECT_EQ(s.pauses.back().kind, "int");
  EXPECT_EQ(s.pauses.back().row(27), "          ->  CHOICE:");
  ASSERT_GE(s.cues.size(), 3u);
  if (c.beeps) {
    EXPECT_EQ(s.pauses.size(), 6u);  // menu, velocity, two diagrams, length, menu
    EXPECT_EQ(s.cues[s.cues.size() - 3], kAsk);
    EXPECT_EQ(s.cues[s.cues.size() - 2], kBeep);
    EXPECT_EQ(s.pauses.back().frames, 0);
  } else {
    EXPECT_EQ(s.pauses.size(), 3u);
    EXPECT_EQ(s.cues[s.cues.size() - 2], kAsk);
  }
  EXPECT_EQ(s.cues.back(), kMenu);
}

TEST(MeasureWatch, LegendAndPromptsForANegativeVelocity) {
  // The keys run out at the next velocity prompt.
  const Session s = RunSession(PassKeys("-0.5", "50", "2"));
  const Pause& diagram = s.pauses[kMovingDiagram];
  EXPECT_EQ(diagram.row(2).substr(22, 3), "ct'");  // drawn for -0.5: 37 - 14
  EXPECT_EQ(diagram.row(24).substr(75), "x'");

  const Pause& p = s.pauses[kTrail];
  const struct { int row, color; std::string text; } lines[] = {
      {3, 11, "              RELATIVITY: measuring ain't watching"},
      {5, 7, "                            (case of uniform motion)"},
      {9, 3, " *** (x,ct) - spacetime"},
      {11, 7, " *** x - axis"},
      {13, 14, " *** observer, and object with proper length L0"},
      {15, 10, " *** moving object as measured (rod trail length L)"},
      {17, 15, " *** light trails of instantaneous perception"},
      {19, 12, " *** moving object as seen (watch trail lengths L- and L+)"},
      {22, 11, "           -> velocity beta (=v/c) : 0.50"},
      {24, 11, "           -> Proper length L0 (0 to 100)................... : 50"},
      {25, 15, "       Trail: 1= light trail"},
      {26, 12, "              2= watch trail                        ->  TRAIL:"},
      {27, 10, "              3= rod trail"},
      {28, 15, "              0= no trail"},
  };
  for (const auto& line : lines) {
    EXPECT_EQ(p.row(line.row), line.text) << "row " << line.row;
    EXPECT_EQ(p.rowColor(line.row), line.color) << "row " << line.row;
  }
  EXPECT_EQ(p.row(23), "");
  EXPECT_EQ(p.cell(26, 53).character, U'-');  // the trail prompt from column 52, in colour 11
  EXPECT_EQ(p.cell(26, 53).color, 11);
  // The question cue sounds before the velocity line, after the second diagram's wait.
  const auto lengthPause = std::find(s.trace.begin(), s.trace.end(), "pause 0005 number frames=0");
  ASSERT_NE(lengthPause, s.trace.end());
  EXPECT_EQ(*(lengthPause - 1), "cue " + kAsk);
}

}  // namespace
}  // namespace orvelt::testing
