// Two L-shaped light clocks seen from clock 1: each has an upright arm and an arm along the
// motion. Clock 2's arm along the motion is contracted, so both its rays come back together.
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
constexpr int kProperVerticalClock2Row = 25;
constexpr int kVerticalClock2ByClock1Row = 26;
constexpr int kHorizontalClock2ByClock1Row = 27;
// Where the ray along clock 2's arm is put back when it has caught up with the far end.
constexpr float kFarEndInset = 0.1f;

// The animation until the space bar is pressed, from a fresh start.
void AnimateLengthContraction(float velocity) {
  const DilatationTexts& texts = catalogue().dilatation;
  const double beta = velocity;
  const double scale = kClockPairScale;
  const double wrapLimit = kWrapFactor * scale;

  const float contractedArm = static_cast<float>(std::sqrt(1 - beta * beta) * scale);
  float clock1Step = kLightStep;
  float clock1Y = 0;
  float clock1RayX = 0;
  float clock2X = 0;
  const float clock2XStep = static_cast<float>(2 * beta);
  float clock2Y = 0;
  float clock2Step = static_cast<float>(2 * std::sqrt(1 - beta * beta));
  float clock2RayX = 0;
  float clock2RayStep = kLightStep;
  float prevClock1Y = 0, prevClock1RayX = 0, prevClock2X = 0, prevClock2Y = 0, prevClock2RayX = 0;
  const float tick1 = static_cast<float>((2 * 0.5) / scale);
  const float tick2 = static_cast<float>((double(clock2Step) * 0.5) / scale);
  float time1 = 0, time2 = 0;
  std::int16_t returns1 = 0, returns2 = 0;

  const float top = kClockPairScale;
  const auto farEnd = [&] { return double(clock2X) + contractedArm; };
  const auto printProperClock1 = [&] {
    PrintCounter(kProperClock1Row, texts.lengthProperClock1, time1, kLightCyan);
    PublishValue("clock 1 shows", time1);
  };
  const auto printProperClock2 = [&] {
    PrintCounter(kProperVerticalClock2Row, texts.lengthProperVerticalClock2, time2, kLightGreen);
    PublishValue("clock 2 shows", time2);
    PublishValue("counter ratio", CounterRatio(time1, time2));
  };
  const auto printHorizontalByClock1 = [&] {
    PrintCounter(kHorizontalClock2ByClock1Row, texts.lengthHorizontalClock2ByClock1, time1, kLightCyan);
    PublishValue("horizontal by clock 1", time1);
  };
  const auto printVerticalByClock1 = [&] {
    PrintCounter(kVerticalClock2ByClock1Row, texts.lengthVerticalClock2ByClock1, time1, kLightCyan);
    PublishValue("vertical by clock 1", time1);
  };

  PublishScreen("length contraction", ScreenEnds::AnimationLeftByKey);
  PublishValue("gamma", 1 / std::sqrt(1 - beta * beta));
  PublishCounterLimit(clock1Step, clock2Step, top);
  PublishValue("1/gamma", std::sqrt(1 - beta * beta));
  PublishDrawnLength("arm", top, DrawnAlong::X);
  PublishDrawnLength("contracted arm", contractedArm, DrawnAlong::X);

  ShowClockPairHeading(texts.lengthHeading, velocity, texts.spaceHint);
  printProperClock1();
  printProperClock2();
  printHorizontalByClock1();
  printVerticalByClock1();

  Platform::AnimationRestart restart;
  while (true) {
    while (clock2RayX <= farEnd() && farEnd() < wrapLimit && OnClock(clock2Y) && OnClock(clock1Y)) {
      KeepRestartPoint(restart, clock1Step, clock1Y, clock1RayX, clock2X, clock2Y, clock2Step, clock2RayX,
                       clock2RayStep, prevClock1Y, prevClock1RayX, prevClock2X, prevClock2Y, prevClock2RayX, time1,
                       time2, returns1, returns2);
      // Erase last frame's moving arms and rays, leaving a dot of clock 2's upright light path.
      screen().circle(0, prevClock1Y, kRayRadius, kErase);
      screen().line(prevClock2X, 0, prevClock2X, top, kErase);
      screen().circle(prevClock2X, prevClock2Y, kRayRadius, kErase);
      screen().line(prevClock2X, 0, static_cast<float>(double(prevClock2X) + contractedArm), 0, kErase);
      screen().circle(prevClock1RayX, 0, kRayRadius, kErase);
      screen().circle(prevClock2RayX, 0, kRayRadius, kErase);
      screen().point(prevClock2X, prevClock2Y, kYellow);
      // Clock 1 in cyan, clock 2 in green (its arm over clock 1's where they overlap), rays yellow.
      screen().line(0, 0, 0, top, kCyan);
      screen().circle(0, clock1Y, kRayRadius, kYellow);
      screen().line(clock2X, 0, clock2X, top, kGreen);
      screen().circle(clock2X, clock2Y, kRayRadius, kYellow);
      screen().line(0, 0, top, 0, kCyan);
      screen().line(clock2X, 0, static_cast<float>(farEnd()), 0, kGreen);
      screen().circle(clock1RayX, 0, kRayRadius, kYellow);
      screen().circle(clock2RayX, 0, kRayRadius, kYellow);
      BusyPause();
      if (SpaceBarPolled()) return;

      prevClock1Y = clock1Y;
      clock1Y += clock1Step;
      prevClock2X = clock2X;
      clock2X += clock2XStep;
      prevClock1RayX = clock1RayX;
      clock1RayX += clock1Step;
      prevClock2Y = clock2Y;
      clock2Y += clock2Step;
      prevClock2RayX = clock2RayX;
      clock2RayX += clock2RayStep;
      time1 += tick1;
      time2 += tick2;
      FrameDelay(kFrameDelay);
    }

    if (farEnd() >= wrapLimit) {  // clock 2's far end at the right edge: back to the left
      ClearClockStrip();
      const float rayOffset = clock2RayX - clock2X;  // the ray keeps its place on the arm
      clock2X = 0;
      clock2RayX = clock2X + rayOffset;
    }
    if (clock1Y < 0) {  // both rays of clock 1 back at its corner
      clock1Y = 0;
      clock1RayX = 0;
      clock1Step = -clock1Step;
      ++returns1;
      time1 = returns1;
      printProperClock1();
    }
    if (clock1Y > top) {  // both rays of clock 1 at their far ends
      clock1Y = top;
      clock1RayX = top;
      clock1Step = -clock1Step;
      printProperClock1();
    }
    if (clock2Y < 0) {  // clock 2's upright ray back at the corner; the other comes back with it
      clock2Y = 0;
      clock2Step = -clock2Step;
      ++returns2;
      time2 = returns2;
      clock2RayX = clock2X;
      clock2RayStep = -clock2RayStep;
      printProperClock2();
      printHorizontalByClock1();
      printVerticalByClock1();
    }
    if (clock2Y > top) {  // clock 2's upright ray at the top
      clock2Y = top;
      clock2Step = -clock2Step;
      printProperClock2();
      printVerticalByClock1();
    }
    if (clock2RayX > farEnd()) {  // clock 2's other ray has caught up with the far end of its arm
      clock2RayX = static_cast<float>((double(contractedArm) - kFarEndInset) + clock2X);
      clock2RayStep = -clock2RayStep;
      printHorizontalByClock1();
    }
  }
}

}  // namespace

void LengthContractionDemo() {
  const DilatationTexts& texts = catalogue().dilatation;
  const std::string_view title[] = {texts.lengthTitle, texts.lengthTitleSecondLine};
  Platform::LoopRestart round;
  while (true) {
    ShowClockPairIntroduction(texts.lengthBanner, title, texts.lengthIntro);
    KeepRoundRestartPoint(round);
    const std::optional<float> beta = AskClockPairVelocity(texts.lengthVelocityPrompt, 24);
    if (!beta) return;
    PublishInput("beta", *beta);
    PrepareClockStrip();
    AnimateLengthContraction(*beta);
  }
}

}  // namespace orvelt
