// The spaces of perception: what an observer sees at one moment (the past light cone) against
// what it measures as happening at that moment (the line of simultaneity), swept upwards through
// the standard window, first for an observer at rest, then for one moving with beta.
#include "demos/watching/watching_demos.h"
#include "platform/colors.h"
#include "shell/dialogs.h"
#include "shell/screen_values.h"
#include "shell/moving_frame.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

namespace {

constexpr int kRestAxisColor = kLightCyan;
constexpr int kMovingFrameColor = kLightGreen;
constexpr int kLightConeColor = kYellow;
constexpr int kSimultaneityColor = kLightRed;
constexpr int kRestObserverColor = kLightGrey;
constexpr int kCaptionColor = kLightRed;
constexpr float kSweepStep = 3;
constexpr float kObserverRadius = 2;

// The observer at rest (its axes are the rest frame's): its cone with the tip at (0, t) and its
// horizontal present.
void DrawRestLightCone(const VelocityFrame& frame, float t, int color) {
  const double w = StandardHalfWidth(frame.scale);
  screen().line(static_cast<float>(-w), static_cast<float>(t - w), 0, t, color);
  screen().lineTo(static_cast<float>(w), static_cast<float>(t - w), color);
}

void DrawRestSimultaneity(const VelocityFrame& frame, float t, int color) {
  const double w = StandardHalfWidth(frame.scale);
  screen().line(static_cast<float>(-w), t, static_cast<float>(w), t, color);
}

// The moving observer at (beta*t, t) (its axes are the moving frame's): the cone with its tip
// there and the tilted present ct = beta*x + (1 - beta^2)*t.
void DrawMovingLightCone(const VelocityFrame& frame, float t, int color) {
  const double s = frame.scale, beta = frame.beta, time = t;
  screen().line(static_cast<float>(beta * time - 2 * s), static_cast<float>(time - 2 * s),
                static_cast<float>(beta * time), t, color);
  screen().lineTo(static_cast<float>(beta * time + 2 * s), static_cast<float>(time - 2 * s), color);
}

void DrawMovingSimultaneity(const VelocityFrame& frame, float t, int color) {
  const double s = frame.scale, beta = frame.beta, time = t;
  const double height = (1 - beta * beta) * time, w = StandardHalfWidth(s);
  screen().line(static_cast<float>(-w), static_cast<float>(height - kStandardWidthFactor * beta * s),
                static_cast<float>(w), static_cast<float>(height + kStandardWidthFactor * beta * s), color);
}

void PrintMovingFrameAxisLabels(const VelocityFrame& frame) {
  PrintMovingFrameLabels(frame.beta, kMovingTimeLabel, kMovingSpaceLabel, kMovingFrameColor);
}

// The observer at rest: each frame erases the figures of the moment before, 3 below.
void SweepRestObserver(const VelocityFrame& frame) {
  const double sweepTop = 0.8f * static_cast<double>(frame.scale);
  for (float ctNow = -frame.scale; ctNow <= sweepTop; ctNow += kSweepStep) {
    const float previous = ctNow - kSweepStep;
    screen().circle(0, previous, kObserverRadius, kErase);
    screen().line(0, previous, 0, ctNow, kRestAxisColor);
    DrawRestSimultaneity(frame, previous, kErase);
    DrawRestLightCone(frame, previous, kErase);
    DrawRestAxes(frame.scale, kRestAxisColor);
    DrawRestLightCone(frame, ctNow, kLightConeColor);
    DrawRestSimultaneity(frame, ctNow, kSimultaneityColor);
    screen().circle(0, ctNow, kObserverRadius, kRestObserverColor);
    FrameDelay(kFrameDelay);
  }
}

// The moving observer leaves its world line behind it; the first frame erases its own moment.
void SweepMovingObserver(const VelocityFrame& frame) {
  const double beta = frame.beta;
  const double sweepTop = 0.8f * static_cast<double>(frame.scale);
  float prevCt = -frame.scale;
  for (float ctNow = -frame.scale; ctNow <= sweepTop; ctNow += kSweepStep) {
    DrawMovingSimultaneity(frame, prevCt, kErase);
    screen().circle(static_cast<float>(beta * prevCt), prevCt, kObserverRadius, kErase);
    screen().line(static_cast<float>(beta * prevCt), prevCt, static_cast<float>(beta * ctNow), ctNow,
                  kMovingFrameColor);
    DrawMovingLightCone(frame, prevCt, kErase);
    DrawMovingAxes(frame.beta, frame.scale, kMovingFrameColor);
    DrawMovingLightCone(frame, ctNow, kLightConeColor);
    DrawMovingSimultaneity(frame, ctNow, kSimultaneityColor);
    screen().circle(static_cast<float>(beta * ctNow), ctNow, kObserverRadius, kMovingFrameColor);
    prevCt = ctNow;
    FrameDelay(kFrameDelay);
  }
}

}  // namespace

void WatchSpacesDiagram(const VelocityFrame& frame) {
  const WatchingTexts& texts = catalogue().watching;

  screen().clear();
  PrintRestAxisLabels(kRestAxisColor);
  ShowCaption(texts.restObserverCaption, kCaptionColor);
  SweepRestObserver(frame);
  DrawRestAxes(frame.scale, kRestAxisColor);
  PublishScreen("watch spaces at rest");
  WaitForSpace();

  screen().clear();
  ShowCaption(texts.movingObserverCaption, kCaptionColor);
  PrintMovingFrameAxisLabels(frame);
  SweepMovingObserver(frame);
  // The sweep may have drawn over the axes, the caption and the labels.
  DrawMovingAxes(frame.beta, frame.scale, kMovingFrameColor);
  ShowCaption(texts.movingObserverCaption, kCaptionColor);
  PrintMovingFrameAxisLabels(frame);
  PublishScreen("watch spaces moving");
  PublishValue("slope", frame.beta);
  WaitForSpace();
}

}  // namespace orvelt
