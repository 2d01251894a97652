// The spaces of perception: what an observer sees at one moment (the past light cone) against
// what it measures as happening at that moment (the line of simultaneity), swept upwards through
// the standard window, first for an observer at rest, then for one moving with beta.
#include "demos/watching/watching_demos.h"
#include "platform/colors.h"
#include "shell/dialogs.h"
#include "shell/moving_frame.h"
#include "shell/services.h"
#include "shell/shared_state.h"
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
constexpr int kRestSpaceLabelRow = 17;

// The observer at rest (its axes are the rest frame's): its cone with the tip at (0, t) and its
// horizontal present.
void DrawRestLightCone(float t, int color) {
  const double w = StandardHalfWidth(sharedState.scale);
  screen().line(static_cast<float>(-w), static_cast<float>(t - w), 0, t, color);
  screen().lineTo(static_cast<float>(w), static_cast<float>(t - w), color);
}

void DrawRestSimultaneity(float t, int color) {
  const double w = StandardHalfWidth(sharedState.scale);
  screen().line(static_cast<float>(-w), t, static_cast<float>(w), t, color);
}

// The moving observer at (beta*t, t) (its axes are the moving frame's): the cone with its tip
// there and the tilted present ct = beta*x + (1 - beta^2)*t.
void DrawMovingLightCone(float t, int color) {
  const double s = sharedState.scale, beta = sharedState.beta, time = t;
  screen().line(static_cast<float>(beta * time - 2 * s), static_cast<float>(time - 2 * s),
                static_cast<float>(beta * time), t, color);
  screen().lineTo(static_cast<float>(beta * time + 2 * s), static_cast<float>(time - 2 * s), color);
}

void DrawMovingSimultaneity(float t, int color) {
  const double s = sharedState.scale, beta = sharedState.beta, time = t;
  const double height = (1 - beta * beta) * time, w = StandardHalfWidth(s);
  screen().line(static_cast<float>(-w), static_cast<float>(height - kStandardWidthFactor * beta * s),
                static_cast<float>(w), static_cast<float>(height + kStandardWidthFactor * beta * s), color);
}

void PrintMovingFrameAxisLabels() {
  PrintMovingFrameLabels(sharedState.beta, kMovingTimeLabel, kMovingSpaceLabel, kMovingFrameColor);
}

// The observer at rest: each frame erases the figures of the moment before, 3 below.
void SweepRestObserver() {
  const double sweepTop = 0.8f * static_cast<double>(sharedState.scale);
  for (float ctNow = -sharedState.scale; ctNow <= sweepTop; ctNow += kSweepStep) {
    const float previous = ctNow - kSweepStep;
    screen().circle(0, previous, kObserverRadius, kErase);
    screen().line(0, previous, 0, ctNow, kRestAxisColor);
    DrawRestSimultaneity(previous, kErase);
    DrawRestLightCone(previous, kErase);
    DrawRestAxes(sharedState.scale, kRestAxisColor);
    DrawRestLightCone(ctNow, kLightConeColor);
    DrawRestSimultaneity(ctNow, kSimultaneityColor);
    screen().circle(0, ctNow, kObserverRadius, kRestObserverColor);
    FrameDelay(kFrameDelay);
  }
}

// The moving observer leaves its world line behind it; the first frame erases its own moment.
void SweepMovingObserver() {
  const double beta = sharedState.beta;
  const double sweepTop = 0.8f * static_cast<double>(sharedState.scale);
  float prevCt = -sharedState.scale;
  for (float ctNow = -sharedState.scale; ctNow <= sweepTop; ctNow += kSweepStep) {
    DrawMovingSimultaneity(prevCt, kErase);
    screen().circle(static_cast<float>(beta * prevCt), prevCt, kObserverRadius, kErase);
    screen().line(static_cast<float>(beta * prevCt), prevCt, static_cast<float>(beta * ctNow), ctNow,
                  kMovingFrameColor);
    DrawMovingLightCone(prevCt, kErase);
    DrawMovingAxes(sharedState.beta, sharedState.scale, kMovingFrameColor);
    DrawMovingLightCone(ctNow, kLightConeColor);
    DrawMovingSimultaneity(ctNow, kSimultaneityColor);
    screen().circle(static_cast<float>(beta * ctNow), ctNow, kObserverRadius, kMovingFrameColor);
    prevCt = ctNow;
    FrameDelay(kFrameDelay);
  }
}

}  // namespace

void WatchSpacesDiagram() {
  const WatchingTexts& texts = catalogue().watching;

  screen().clear();
  PrintAt(kTimeLabelRow, kTimeLabelColumn, kTimeLabel, kRestAxisColor);
  PrintAt(kRestSpaceLabelRow, kSpaceLabelColumn, kSpaceLabel, kRestAxisColor);
  ShowCaption(texts.restObserverCaption, kCaptionColor);
  SweepRestObserver();
  DrawRestAxes(sharedState.scale, kRestAxisColor);
  WaitForSpace();

  screen().clear();
  ShowCaption(texts.movingObserverCaption, kCaptionColor);
  PrintMovingFrameAxisLabels();
  SweepMovingObserver();
  // The sweep may have drawn over the axes, the caption and the labels.
  DrawMovingAxes(sharedState.beta, sharedState.scale, kMovingFrameColor);
  ShowCaption(texts.movingObserverCaption, kCaptionColor);
  PrintMovingFrameAxisLabels();
  WaitForSpace();
}

}  // namespace orvelt
