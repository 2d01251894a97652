// Menu item 10 as a user meets it: velocity in, eleven space-bar waits, and at each wait the
// picture of the journey checked pixel by pixel along its world lines and lines of simultaneity.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "support/session.h"

namespace orvelt::testing {
namespace {

// The item's window for scale 150: x from -195 to 195, y from -45 to 165, corners given top-left first.
const WindowMapping kTwinWindow = WindowOf(-195, 165, 195, -45);
constexpr float kBaselineY = -22.5f;

enum Wait {
  kHomeTitle, kHomeGoingAway, kHomeComingBack, kHomeArrived,
  kTravellerTitle, kDeparture, kTravellerGoingAway, kTurningAbout, kTravellerComingBack, kArrival,
  kLostHomeTime, kWaitCount
};

// One run of the item for a typed velocity, through all its waits and back to the menu.
const Session& TwinRun(const std::string& beta) {
  static std::map<std::string, Session> runs;
  auto found = runs.find(beta);
  if (found == runs.end()) found = runs.emplace(beta, RunSession("10\\n" + beta + "\\n           ")).first;
  return found->second;
}

const Pause& WaitOf(const Session& s, Wait wait) { return *s.pausesOf("space").at(wait); }

bool OnScreenBelowCaption(double px, double py) { return px >= 0 && px < kScreenWidth && py >= 16 && py < kScreenHeight; }

// Where the segment, sampled every half pixel on the screen below the caption row, has no pixel
// of `color` near it; empty when the segment is drawn whole.
std::string GapsAlong(const Pause& p, float x1, float y1, float x2, float y2, int color) {
  const double spanX = (kTwinWindow.pixelX(x2) - kTwinWindow.pixelX(x1));
  const double spanY = (kTwinWindow.pixelY(y2) - kTwinWindow.pixelY(y1));
  const int samples = static_cast<int>(2 * std::max(std::fabs(spanX), std::fabs(spanY))) + 1;
  std::ostringstream gaps;
  int count = 0;
  for (int k = 0; k <= samples; ++k) {
    const double f = static_cast<double>(k) / samples;
    const float x = static_cast<float>(x1 + f * (x2 - x1)), y = static_cast<float>(y1 + f * (y2 - y1));
    if (!OnScreenBelowCaption(kTwinWindow.pixelX(x), kTwinWindow.pixelY(y)) || ColorNear(p, kTwinWindow, x, y, color))
      continue;
    if (++count <= 4) gaps << " (" << x << ", " << y << ")";
  }
  if (count > 4) gaps << " ... " << count << " points in all";
  return gaps.str();
}

// The traveller's mark: the circle of radius one world unit on the space line, found by the
// pixels straight above and below its centre.
bool MarkAt(const Pause& p, float x, int color) {
  const int px = static_cast<int>(std::floor(kTwinWindow.pixelX(x) + 0.5));
  const int py = static_cast<int>(std::floor(kTwinWindow.pixelY(kBaselineY) + 0.5));
  const int r = static_cast<int>(std::floor(kTwinWindow.scaleX + 0.5));
  return p.pixel(px, py - r) == color && p.pixel(px, py + r) == color;
}

// Pixels of `color` in the band of the marks, further than three pixels from the world x given.
int StrayMarkPixels(const Pause& p, float x, int color) {
  const int px = static_cast<int>(std::floor(kTwinWindow.pixelX(x) + 0.5));
  const int py = static_cast<int>(std::floor(kTwinWindow.pixelY(kBaselineY) + 0.5));
  int stray = 0;
  for (int y = py - 4; y <= py + 4; ++y)
    for (int qx = 0; qx < kScreenWidth; ++qx)
      if (std::abs(qx - px) > 3 && p.pixel(qx, y) == color) ++stray;
  return stray;
}

// The journeys of the examples: turn at (turnX, 67.5), the traveller's last mark half a unit
// before arrival, and the stay-at-home time the traveller's present reaches before and after the
// turn: (1 - beta^2)*67 at the end of the outbound leg, (1 + beta^2)*67.5 at the end of the turn,
// and that first figure plus 2*beta^2*67.5 where the return leg resumes.
struct Journey {
  std::string typed;
  float beta;
  float turnX;
  float lastMarkX;
  float homeNowCt;
  float turnHomeCt;
  float homeResumeCt;
};

const Journey kJourneys[] = {
    {"0.5", 0.5f, 33.75f, 0.25f, 50.25f, 84.375f, 84.0f},
    {"-0.5", -0.5f, -33.75f, -0.25f, 50.25f, 84.375f, 84.0f},
    {"0.9", 0.9f, 60.75f, 0.45f, 12.73f, 122.175f, 122.08f},
};

void PrintTo(const Journey& j, std::ostream* out) { *out << "beta " << j.typed; }

class TwinJourneyTest : public ::testing::TestWithParam<Journey> {};

INSTANTIATE_TEST_SUITE_P(Velocities, TwinJourneyTest, ::testing::ValuesIn(kJourneys),
                         [](const auto& info) { return info.param.beta < 0 ? "Minus" + std::to_string(info.index) : "Plus" + std::to_string(info.index); });

TEST_P(TwinJourneyTest, StayAtHomeOutboundLegEndsOneUnitBelowTheTurn) {
  const Journey& j = GetParam();
  const Pause& p = WaitOf(TwinRun(j.typed), kHomeComingBack);
  const float lastCt = 67;
  // The present at 67 in cyan; the earlier presents erased.
  EXPECT_EQ(GapsAlong(p, -150, lastCt, -5, lastCt, 3), "");
  EXPECT_EQ(GapsAlong(p, 5, lastCt, 150, lastCt, 3), "");
  for (float ct : {66.0f, 40.0f, 10.0f}) EXPECT_FALSE(ColorNear(p, kTwinWindow, -100, ct, 3)) << ct;
  // The traveller's world line to where it is now, none on the mirrored side.
  EXPECT_EQ(GapsAlong(p, 3 * j.beta, 3, lastCt * j.beta, lastCt, 2), "");
  EXPECT_FALSE(ColorNear(p, kTwinWindow, -30 * j.beta, 30, 2));
  // The twin at home over its dark-grey time axis, the x axis and the space line.
  EXPECT_EQ(GapsAlong(p, 0, 0.5f, 0, lastCt - 0.5f, 11), "");
  EXPECT_EQ(GapsAlong(p, 0, lastCt + 1, 0, 150, 8), "");
  EXPECT_EQ(GapsAlong(p, -150, 0, 150, 0, 7), "");
  EXPECT_EQ(GapsAlong(p, -150, kBaselineY, 150, kBaselineY, 3), "");
  EXPECT_TRUE(MarkAt(p, 0, 11));
  EXPECT_TRUE(MarkAt(p, lastCt * j.beta, 10));
  EXPECT_EQ(StrayMarkPixels(p, lastCt * j.beta, 10), 0);
}

TEST_P(TwinJourneyTest, StayAtHomeSeesTheTravellerTurnAndComeBack) {
  const Journey& j = GetParam();
  const Pause& p = WaitOf(TwinRun(j.typed), kHomeArrived);
  // The last present, half a unit before arrival; the outbound leg's last one erased.
  EXPECT_EQ(GapsAlong(p, -150, 134.5f, -5, 134.5f, 3), "");
  for (float ct : {133.5f, 100.5f, 67.0f}) EXPECT_FALSE(ColorNear(p, kTwinWindow, -100, ct, 3)) << ct;
  // The bent world line, whole from the origin to the turn and back to the last frame.
  EXPECT_EQ(GapsAlong(p, 3 * j.beta, 3, j.turnX, 67.5f, 2), "");
  // (the last two units of it run under the home world line)
  EXPECT_EQ(GapsAlong(p, j.turnX, 67.5f, j.beta * 3, 132, 2), "");
  EXPECT_FALSE(ColorNear(p, kTwinWindow, -j.turnX, 67.5f, 2));
  EXPECT_EQ(GapsAlong(p, 0, 0.5f, 0, 134.0f, 11), "");
  EXPECT_EQ(GapsAlong(p, 0, 136, 0, 150, 8), "");
  EXPECT_TRUE(MarkAt(p, j.lastMarkX, 10));
  EXPECT_EQ(StrayMarkPixels(p, j.lastMarkX, 10), 0);
}

TEST_P(TwinJourneyTest, TravellerDepartsWithAxesSwungToTheOutboundFrame) {
  const Journey& j = GetParam();
  const Pause& p = WaitOf(TwinRun(j.typed), kTravellerGoingAway);
  const float tilt = j.beta * 150;
  EXPECT_EQ(GapsAlong(p, -150, -tilt, 150, tilt, 2), "");
  EXPECT_EQ(GapsAlong(p, 0, 0, tilt, 150, 2), "");
  // The swing's earlier positions are gone: at rest and half-way.
  EXPECT_FALSE(ColorNear(p, kTwinWindow, -120, 0, 2));
  EXPECT_FALSE(ColorNear(p, kTwinWindow, 0, 100, 2));
  EXPECT_FALSE(ColorNear(p, kTwinWindow, 120, 60 * j.beta, 2));
  EXPECT_FALSE(ColorNear(p, kTwinWindow, 50 * j.beta, 100, 2));
}

TEST_P(TwinJourneyTest, TravellerOutboundPresentClimbsTheHomeWorldLineSlowly) {
  const Journey& j = GetParam();
  const Pause& p = WaitOf(TwinRun(j.typed), kTurningAbout);
  const float travellerX = 67 * j.beta;
  EXPECT_EQ(GapsAlong(p, 0, 0.5f, 0, j.homeNowCt - 0.5f, 3), "");
  EXPECT_FALSE(ColorNear(p, kTwinWindow, 0, j.homeNowCt + 3, 3));
  // The present through the traveller at (67*beta, 67), of slope beta.
  EXPECT_EQ(GapsAlong(p, -150, j.homeNowCt - 150 * j.beta, 150, j.homeNowCt + 150 * j.beta, 2), "");
  EXPECT_EQ(GapsAlong(p, 3 * j.beta, 3, travellerX, 67, 10), "");
  EXPECT_EQ(GapsAlong(p, travellerX, 67, 2 * j.turnX, 135, 2), "");  // the outbound time axis beyond
  EXPECT_FALSE(ColorNear(p, kTwinWindow, -travellerX / 2, 33.5f, 10));
  EXPECT_EQ(GapsAlong(p, -150, 0, 150, 0, 8), "");
  EXPECT_EQ(GapsAlong(p, -150, kBaselineY, 150, kBaselineY, 2), "");
  EXPECT_TRUE(MarkAt(p, 0, 11));
  EXPECT_TRUE(MarkAt(p, travellerX, 10));
  EXPECT_EQ(StrayMarkPixels(p, travellerX, 10), 0);
}

TEST_P(TwinJourneyTest, TurnSweepsOverTheSkippedStretchInMagenta) {
  const Journey& j = GetParam();
  const Pause& p = WaitOf(TwinRun(j.typed), kTravellerComingBack);
  EXPECT_EQ(GapsAlong(p, 0, j.homeNowCt + 0.5f, 0, j.turnHomeCt - 0.5f, 13), "");
  EXPECT_FALSE(ColorNear(p, kTwinWindow, 0, j.turnHomeCt + 2, 13));
  EXPECT_EQ(GapsAlong(p, 0, 0.5f, 0, j.homeNowCt - 1, 3), "");
  // The return frame's present and time axis through the turn event, and the outbound world line.
  EXPECT_EQ(GapsAlong(p, -150, j.turnHomeCt + 150 * j.beta, 150, j.turnHomeCt - 150 * j.beta, 2), "");
  EXPECT_EQ(GapsAlong(p, j.turnX, 67.5f, j.turnX - 82.5f * j.beta, 150, 2), "");
  // (up to where the last frame drew the return frame's lines through the turn event)
  EXPECT_EQ(GapsAlong(p, 3 * j.beta, 3, j.turnX - j.beta, 66.5f, 10), "");
  // Half-way through the turn the present was horizontal through the turn event: gone.
  EXPECT_FALSE(ColorNear(p, kTwinWindow, -120, 67.5f, 2));
}

TEST_P(TwinJourneyTest, TravellerReturnsToTheHomeWorldLineResumedAboveTheStretch) {
  const Journey& j = GetParam();
  const Pause& p = WaitOf(TwinRun(j.typed), kArrival);
  EXPECT_EQ(GapsAlong(p, 0, j.homeResumeCt + 0.5f, 0, 134.5f, 3), "");
  EXPECT_EQ(GapsAlong(p, 0, j.homeNowCt + 0.5f, 0, j.homeResumeCt - 0.5f, 13), "");
  EXPECT_EQ(GapsAlong(p, j.turnX, 67.5f, j.beta * 3, 132, 10), "");
  // The present of the arrival event, of slope -beta, on both sides of where the traveller's
  // world line comes in under it.
  const float side = j.beta > 0 ? 1 : -1;
  const auto arrivalPresent = [&](float x) { return 135 - j.beta * x; };
  EXPECT_EQ(GapsAlong(p, -150 * side, arrivalPresent(-150 * side), -3 * side, arrivalPresent(-3 * side), 2), "");
  EXPECT_EQ(GapsAlong(p, 10 * side, arrivalPresent(10 * side), 150 * side, arrivalPresent(150 * side), 2), "");
  // An earlier present of the return leg, through the traveller at ct = 100.5, erased.
  const double b = j.beta;
  const double earlierHomeCt = (1 - b * b) * 100.5 + 2 * b * b * 67.5;
  EXPECT_FALSE(ColorNear(p, kTwinWindow, 100, static_cast<float>(earlierHomeCt - 100 * b), 2));
  EXPECT_TRUE(MarkAt(p, j.lastMarkX, 10));
  EXPECT_EQ(StrayMarkPixels(p, j.lastMarkX, 10), 0);
}

TEST_P(TwinJourneyTest, ArrivalSwingLeavesTheAxesOfRestThroughTheArrival) {
  const Journey& j = GetParam();
  const Pause& p = WaitOf(TwinRun(j.typed), kLostHomeTime);
  EXPECT_EQ(GapsAlong(p, -150, 135, 150, 135, 2), "");
  EXPECT_EQ(GapsAlong(p, 0, 135.5f, 0, 165, 2), "");
  EXPECT_FALSE(ColorNear(p, kTwinWindow, 100, 135 - 100 * j.beta, 2));  // the return frame's present swung away
  EXPECT_EQ(GapsAlong(p, j.turnX, 67.5f, j.beta * 3, 132, 10), "");
  EXPECT_EQ(GapsAlong(p, 0, j.homeResumeCt + 0.5f, 0, 134.5f, 3), "");
  EXPECT_EQ(GapsAlong(p, 0, j.homeNowCt + 0.5f, 0, j.homeResumeCt - 0.5f, 13), "");
}

// The frames between the waits. The swings step by beta/20 in single precision; the running value
// stops a step short of the end for 0.5 and 0.9 (20 and 40 steps), not for 0.3 (21 and 41), and
// each swing but the last has one frame more at the end value exactly.
TEST(TwinParadox, FramesBetweenTheElevenWaits) {
  struct Case {
    std::string typed;
    long departure, turn, arrival;
  };
  for (const Case& c : {Case{"0.5", 21, 41, 20}, Case{"-0.5", 21, 41, 20}, Case{"0.9", 21, 41, 20},
                        Case{"0.3", 22, 42, 21}}) {
    SCOPED_TRACE(c.typed);
    const Session& s = TwinRun(c.typed);
    std::vector<long> frames;
    for (const Pause* p : s.pausesOf("space")) frames.push_back(p->frames);
    EXPECT_EQ(frames, (std::vector<long>{0, 0, 68, 68, 0, 0, c.departure, 68, c.turn, 68, c.arrival}));
    ASSERT_EQ(s.pauses.size(), 2u + kWaitCount + 1);
    EXPECT_EQ(s.pauses.back().kind, "int");  // the menu again
    EXPECT_EQ(s.pauses.back().frames, 0);
  }
}

TEST(TwinParadox, TitlesCaptionsAndCues) {
  const Session& s = TwinRun("0.5");
  struct Shown {
    Wait wait;
    std::string caption;
    int color;
    int width;  // padded with blanks in the caption's colour to this column
  };
  for (const Shown& c : {
           Shown{kHomeGoingAway, "Going away: motion at velocity v", 10, 62},
           Shown{kHomeComingBack, "Coming back: motion at velocity -v", 10, 62},
           Shown{kHomeArrived, "Arrived   ...", 10, 62},
           Shown{kDeparture, "Departure: instant acceleration standstill -> motion veloc. v", 10, 62},
           Shown{kTravellerGoingAway, "Going away: motion velocity v", 10, 62},
           Shown{kTurningAbout, "Turning about: instant acceleration +v  ->  -v", 10, 61},
           Shown{kTravellerComingBack, "Coming back: motion velocity -v", 10, 62},
           Shown{kArrival, "Arrival: instant acceleration motion -v -> standstill", 10, 62},
           Shown{kLostHomeTime, "Proper time of homestayer 'lost' in time-system of traveler", 13, 63},
       }) {
    const Pause& p = WaitOf(s, c.wait);
    EXPECT_EQ(p.row(1), c.caption);
    EXPECT_EQ(p.rowColor(1), c.color) << c.caption;
    EXPECT_EQ(p.cell(1, c.width).color, c.color) << c.caption;  // the padding, blanks in colour
    // The title has been erased.
    EXPECT_EQ(p.row(15), "");
    EXPECT_EQ(p.row(17), "");
  }

  struct Title {
    Wait wait;
    std::string standpoint;
    int titleColor, standpointColor;
  };
  for (const Title& t : {Title{kHomeTitle, "               Standpoint of homestayer...", 2, 11},
                         Title{kTravellerTitle, "               Standpoint of traveler...", 3, 10}}) {
    const Pause& p = WaitOf(s, t.wait);
    EXPECT_EQ(p.row(15), "               Twin paradox:");
    EXPECT_EQ(p.rowColor(15), t.titleColor);
    EXPECT_EQ(p.row(16), "");
    EXPECT_EQ(p.row(17), t.standpoint);
    EXPECT_EQ(p.rowColor(17), t.standpointColor);
    EXPECT_EQ(p.row(1), "");  // on a cleared screen
    EXPECT_FALSE(ColorNear(p, kTwinWindow, 0, 100, 11));
  }

  // Menu, velocity prompt, the velocity accepted, four waits, the traveller's standpoint
  // announced, seven waits, the menu.
  const std::string menu = "l21o3ep21ep21fp21g", ask = "l21o3gp21fp21ep21d", go = "l21o3cp21cp21dp21e",
                    beep = "l12o4d";
  std::vector<std::string> cues = {menu, ask, go, beep, beep, beep, beep, go};
  cues.insert(cues.end(), 7, beep);
  cues.push_back(menu);
  EXPECT_EQ(s.cues, cues);

}

TEST(TwinParadox, VelocityOutOfRangeBringsTheMenuBack) {
  for (const char* typed : {"0.95", "0.05", "0"}) {
    const Session& s = TwinRun(typed);
    EXPECT_TRUE(s.pausesOf("space").empty()) << typed;
    EXPECT_EQ(s.pauses.back().kind, "int") << typed;
  }
}

}  // namespace
}  // namespace orvelt::testing
