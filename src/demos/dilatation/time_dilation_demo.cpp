// Two upright light clocks seen from clock 1: clock 1 at rest at the left, clock 2 moving to the
// right. Clock 2's ray climbs more slowly, so its returns take longer in clock 1's time.
#include <cmath>
#include <cstdint>
#include <optional>

#include "demos/dilatation/clock_pair_screen.h"
#include "demos/dilatation/dilatation_demos.h"
#include "platform/colors.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

namespace {

constexpr int kProperClock1Row = 24;
constexpr int kProperClock2Row = 25;
constexpr int kClock2ByClock1Row = 26;

// The animation until the space bar is pressed, from a fresh start.
void AnimateTimeDilation(float velocity) {
  const DilatationTexts& texts = catalogue().dilatation;
  const double beta = velocity;
  const double scale = kClockPairScale;
  const double wrapLimit = kWrapFactor * scale;

  float clock1Y = 0;
  float clock1Step = kLightStep;
  float clock2X = 0;
  const float clock2XStep = static_cast<float>(2 * beta);
  float clock2Y = 0;
  float clock2Step = static_cast<float>(2 * std::sqrt(1 - beta * beta));
  float prevClock1Y = 0, prevClock2X = 0, prevClock2Y = 0;
  const float tick1 = static_cast<float>((2 * 0.5) / scale);
  const float tick2 = static_cast<float>((double(clock2Step) * 0.5) / scale);
  float time1 = 0, time2 = 0;
  std::int16_t returns1 = 0, returns2 = 0;

  const float top = kClockPairScale;
  const auto printProperClock1 = [&] {
    PrintCounter(kProperClock1Row, texts.timeProperClock1, time1, kLightCyan);
    PublishValue("clock 1 shows", time1);
  };
  const auto printClock2Rows = [&] {
    PrintCounter(kProperClock2Row, texts.timeProperClock2, time2, kLightGreen);
    PrintCounter(kClock2ByClock1Row, texts.timeClock2ByClock1, time1, kLightCyan);
    PublishValue("clock 2 shows", time2);
    PublishValue("clock 2 by clock 1", time1);
    PublishValue("counter ratio", CounterRatio(time1, time2));
  };

  PublishScreen("time dilation", ScreenEnds::AnimationLeftByKey);
  PublishValue("gamma", 1 / std::sqrt(1 - beta * beta));
  PublishCounterLimit(clock1Step, clock2Step, top);
  PublishDrawnLength("arm", top, DrawnAlong::Ct);
  PublishValue("ray 1 step", clock1Step);
  PublishValue("ray 2 step", clock2Step);
  PublishValue("clock 2 step", clock2XStep);

  ShowClockPairHeading(texts.timeHeading, velocity, texts.spaceHint);
  printProperClock1();
  printClock2Rows();

  Platform::AnimationRestart restart;
  while (true) {
    while (clock2X < wrapLimit && OnClock(clock1Y) && OnClock(clock2Y)) {
      KeepRestartPoint(restart, clock1Y, clock1Step, clock2X, clock2Y, clock2Step, prevClock1Y, prevClock2X,
                       prevClock2Y, time1, time2, returns1, returns2);
      // Erase last frame's rays and clock 2, leaving a dot of clock 2's light path behind.
      screen().circle(0, prevClock1Y, kRayRadius, kErase);
      screen().line(prevClock2X, 0, prevClock2X, top, kErase);
      screen().circle(prevClock2X, prevClock2Y, kRayRadius, kErase);
      screen().point(prevClock2X, prevClock2Y, kYellow);
      // Clock 1 in cyan, clock 2 in green, their rays in yellow.
      screen().line(0, 0, 0, top, kCyan);
      screen().circle(0, clock1Y, kRayRadius, kYellow);
      screen().line(clock2X, 0, clock2X, top, kGreen);
      screen().circle(clock2X, clock2Y, kRayRadius, kYellow);
      BusyPause();
      if (SpaceBarPolled()) return;

      prevClock1Y = clock1Y;
      clock1Y += clock1Step;
      prevClock2X = clock2X;
      clock2X += clock2XStep;
      prevClock2Y = clock2Y;
      clock2Y += clock2Step;
      time1 += tick1;
      time2 += tick2;
      FrameDelay(kFrameDelay);
    }

    if (clock2X >= wrapLimit) {  // clock 2 at the right edge: it starts again over clock 1
      ClearClockStrip();
      clock2X = 0;
    }
    if (clock1Y < 0) {  // clock 1's ray back at the bottom: one whole return
      clock1Y = 0;
      clock1Step = -clock1Step;
      ++returns1;
      time1 = returns1;
      printProperClock1();
    }
    if (clock1Y > top) {  // clock 1's ray at the top: half a return
      clock1Y = top;
      clock1Step = -clock1Step;
      printProperClock1();
    }
    if (clock2Y < 0) {  // clock 2's ray back at the bottom
      clock2Y = 0;
      clock2Step = -clock2Step;
      ++returns2;
      time2 = returns2;
      printClock2Rows();
    }
    if (clock2Y > top) {  // clock 2's ray at the top
      clock2Y = top;
      clock2Step = -clock2Step;
      printClock2Rows();
    }
  }
}

}  // namespace

void TimeDilationDemo() {
  const DilatationTexts& texts = catalogue().dilatation;
  const std::string_view title[] = {texts.timeTitle};
  Platform::LoopRestart round;
  while (true) {
    ShowClockPairIntroduction(catalogue().shell.banner, title, texts.timeIntro);
    KeepRoundRestartPoint(round);
    const std::optional<float> beta = AskClockPairVelocity(texts.timeVelocityPrompt, 20);
    if (!beta) return;
    PublishInput("beta", *beta);
    PrepareClockStrip();
    AnimateTimeDilation(*beta);
  }
}

}  // namespace orvelt
