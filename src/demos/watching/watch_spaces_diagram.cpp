// The spaces of perception: what an observer sees at one moment (the past light cone) against
// what it measures as happening at that moment (the line of simultaneity), swept upwards through
// the standard window, first for an observer at rest, then for one moving with beta.
#include "demos/watching/watching_demos.h"
#include "shell/axis_labels.h"
#include "shell/dialogs.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "text/catalogue.h"

namespace orvelt {

namespace {

constexpr int kRestAxisColor = 11;
constexpr int kMovingFrameColor = 10;
constexpr int kLightConeColor = 14;
constexpr int kSimultaneityColor = 12;
constexpr int kRestObserverColor = 7;
constexpr int kCaptionColor = 12;
constexpr float kSweepStep = 3;
constexpr float kObserverRadius = 2;
constexpr float kFrameSeconds = 0.01f;

// The observer at rest: its axes, its cone with the tip at (0, t) and its horizontal present.
void DrawRestAxes() {
  const double s = sharedState.scale;
  screen().line(static_cast<float>(-1.3f * s), 0, static_cast<float>(1.3f * s), 0, kRestAxisColor);
  screen().line(0, static_cast<float>(-s), 0, static_cast<float>(s), kRestAxisColor);
}

void DrawRestLightCone(float t, int color) {
  const double s = sharedState.scale;
  screen().line(static_cast<float>(-1.3f * s), static_cast<float>(t - 1.3f * s), 0, t, color);
  screen().lineTo(static_cast<float>(1.3f * s), static_cast<float>(t - 1.3f * s), color);
}

void DrawRestSimultaneity(float t, int color) {
  const double s = sharedState.scale;
  screen().line(static_cast<float>(-1.3f * s), t, static_cast<float>(1.3f * s), t, color);
}

// The moving observer at (beta*t, t): the x' and ct' axes, the cone with its tip there and the
// tilted present ct = beta*x + (1 - beta^2)*t.
void DrawMovingAxes() {
  const double s = sharedState.scale, beta = sharedState.beta;
  screen().line(static_cast<float>(-1.3f * s), static_cast<float>(-1.3f * beta * s), static_cast<float>(1.3f * s),
                static_cast<float>(1.3f * beta * s), kMovingFrameColor);
  screen().line(static_cast<float>(-beta * s), static_cast<float>(-s), static_cast<float>(beta * s),
                static_cast<float>(s), kMovingFrameColor);
}

void DrawMovingLightCone(float t, int color) {
  const double s = sharedState.scale, beta = sharedState.beta, time = t;
  screen().line(static_cast<float>(beta * time - 2 * s), static_cast<float>(time - 2 * s),
                static_cast<float>(beta * time), t, color);
  screen().lineTo(static_cast<float>(beta * time + 2 * s), static_cast<float>(time - 2 * s), color);
}

void DrawMovingSimultaneity(float t, int color) {
  const double s = sharedState.scale, beta = sharedState.beta, time = t;
  const double height = (1 - beta * beta) * time;
  screen().line(static_cast<float>(-1.3f * s), static_cast<float>(height - 1.3f * beta * s),
                static_cast<float>(1.3f * s), static_cast<float>(height + 1.3f * beta * s), color);
}

void PrintMovingFrameAxisLabels() { PrintMovingFrameLabels(sharedState.beta, "ct'", "x'", kMovingFrameColor); }

// The observer at rest: each frame erases the figures of the moment before, 3 below.
void SweepRestObserver() {
  const double sweepTop = 0.8f * static_cast<double>(sharedState.scale);
  for (float ctNow = -sharedState.scale; ctNow <= sweepTop; ctNow += kSweepStep) {
    const float previous = ctNow - kSweepStep;
    screen().circle(0, previous, kObserverRadius, 0);
    screen().line(0, previous, 0, ctNow, kRestAxisColor);
    DrawRestSimultaneity(previous, 0);
    DrawRestLightCone(previous, 0);
    DrawRestAxes();
    DrawRestLightCone(ctNow, kLightConeColor);
    DrawRestSimultaneity(ctNow, kSimultaneityColor);
    screen().circle(0, ctNow, kObserverRadius, kRestObserverColor);
    FrameDelay(kFrameSeconds);
  }
}

// The moving observer leaves its world line behind it; the first frame erases its own moment.
void SweepMovingObserver() {
  const double beta = sharedState.beta;
  const double sweepTop = 0.8f * static_cast<double>(sharedState.scale);
  float prevCt = -sharedState.scale;
  for (float ctNow = -sharedState.scale; ctNow <= sweepTop; ctNow += kSweepStep) {
    DrawMovingSimultaneity(prevCt, 0);
    screen().circle(static_cast<float>(beta * prevCt), prevCt, kObserverRadius, 0);
    screen().line(static_cast<float>(beta * prevCt), prevCt, static_cast<float>(beta * ctNow), ctNow,
                  kMovingFrameColor);
    DrawMovingLightCone(prevCt, 0);
    DrawMovingAxes();
    DrawMovingLightCone(ctNow, kLightConeColor);
    DrawMovingSimultaneity(ctNow, kSimultaneityColor);
    screen().circle(static_cast<float>(beta * ctNow), ctNow, kObserverRadius, kMovingFrameColor);
    prevCt = ctNow;
    FrameDelay(kFrameSeconds);
  }
}

}  // namespace

void WatchSpacesDiagram() {
  const WatchingTexts& texts = catalogue().watching;

  screen().clear();
  PrintAt(1, 37, "ct", kRestAxisColor);
  PrintAt(17, 76, "x", kRestAxisColor);
  ShowCaption(texts.restObserverCaption, kCaptionColor);
  SweepRestObserver();
  DrawRestAxes();
  WaitForSpace();

  screen().clear();
  ShowCaption(texts.movingObserverCaption, kCaptionColor);
  PrintMovingFrameAxisLabels();
  SweepMovingObserver();
  // The sweep may have drawn over the axes, the caption and the labels.
  DrawMovingAxes();
  ShowCaption(texts.movingObserverCaption, kCaptionColor);
  PrintMovingFrameAxisLabels();
  WaitForSpace();
}

}  // namespace orvelt
