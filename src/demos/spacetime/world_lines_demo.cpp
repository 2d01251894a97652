// Item 5: how a world line arises. The present moment ctNow runs up the diagram while the
// object's mark moves along the space line near the bottom; its world line grows behind it.
#include "demos/spacetime/echo_layers.h"
#include "demos/spacetime/spacetime_demos.h"
#include "platform/colors.h"
#include "shell/dialogs.h"
#include "shell/moving_frame.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "text/catalogue.h"

namespace orvelt {

using namespace palette;

namespace {

constexpr int kAxisColor = kCyan;
constexpr int kSpaceLineColor = kLightGrey;
constexpr int kRestColor = kWhite;
constexpr int kMotionColor = kLightGreen;
constexpr int kLightColor = kYellow;
constexpr float kCtStep = 3;  // how far the present moment moves in one frame

// One step of a moving mark: erase it at its previous place, draw the piece of track from there
// to its present place, and draw it anew there. The erasing circle comes first so that the new
// piece repairs most of what it cut.
void MoveMark(float fromX, float fromY, float toX, float toY, int color) {
  screen().circle(fromX, fromY, kMarkRadius, kErase);
  screen().line(fromX, fromY, toX, toY, color);
  screen().circle(toX, toY, kMarkRadius, color);
}

}  // namespace

void WorldLinesDemo(const VelocityFrame& frame) {
  const float beta = frame.beta;
  const SpacetimeTexts& texts = catalogue().spacetime;
  const float scale = frame.scale;
  const double s = scale, b = beta;
  const float ctStart = static_cast<float>(-0.8f * s);  // where the present moment starts each stage

  screen().clear();
  const float baselineY = static_cast<float>(-0.9f * s);  // the space line
  DrawRestSpaceAxis(scale, kAxisColor);
  screen().line(0, ctStart, 0, scale, kAxisColor);
  screen().line(static_cast<float>(-StandardHalfWidth(s)), baselineY, static_cast<float>(StandardHalfWidth(s)),
                baselineY, kSpaceLineColor);
  PrintAt(kTimeLabelRow, kTimeLabelColumn, kTimeLabel, kWhite);
  PrintAt(14, kSpaceLabelColumn, kSpaceLabel);  // the x axis
  PrintAt(28, kSpaceLabelColumn, kSpaceLabel);  // the space line
  ShowCaption(texts.worldLineRest, kRestColor);
  screen().circle(0, baselineY, kMarkRadius, kRestColor);

  // The point at rest: its world line is the time axis itself; its mark on the space line stays.
  for (float ctNow = ctStart; ctNow <= scale; ctNow += kCtStep) {
    MoveMark(0, ctNow - kCtStep, 0, ctNow, kRestColor);
    FrameDelay(kFrameDelay);
  }
  DrawRestSpaceAxis(scale, kAxisColor);  // the erasing circles cut it where the mark crossed
  PublishScreen("world line at rest");
  PublishDrawnLength("ct top", scale, DrawnAlong::Ct);
  WaitForSpace();

  screen().circle(0, baselineY, kMarkRadius, kErase);
  ShowCaption(texts.worldLineMotion, kMotionColor);
  // The moving point: world line x = beta*ct, and a mark that travels along the space line.
  for (float ctNow = ctStart; ctNow <= scale; ctNow += kCtStep) {
    const double now = ctNow, previous = now - kCtStep;
    const float previousX = static_cast<float>(b * previous), nowX = static_cast<float>(b * now);
    MoveMark(previousX, static_cast<float>(previous), nowX, ctNow, kMotionColor);
    MoveMark(previousX, baselineY, nowX, baselineY, kMotionColor);
    FrameDelay(kFrameDelay);
  }
  // The moving world line is the time axis of the moving observer.
  PrintAt(2, PlaceMovingAxisLabels(beta).timeLabelColumn, kMovingTimeLabel, kMotionColor);
  PublishScreen("world line in motion");
  PublishDrawnLength("ct top", scale, DrawnAlong::Ct);
  PublishDrawnLength("x at top", b * s, DrawnAlong::X);
  PublishValue("slope", b);
  WaitForSpace(EchoLayer<DrawWorldLineEchoes>(frame));

  screen().circle(static_cast<float>(b * s), baselineY, kMarkRadius, kErase);  // the last mark; its track stays
  ShowCaption(texts.worldLinesLight, kLightColor);
  // Two light signals through the origin, one to each side: the diagonals x = ct and x = -ct.
  for (float ctNow = ctStart; ctNow <= scale; ctNow += kCtStep) {
    const float previous = static_cast<float>(double(ctNow) - kCtStep);
    MoveMark(previous, previous, ctNow, ctNow, kLightColor);
    MoveMark(-previous, previous, -ctNow, ctNow, kLightColor);
    MoveMark(previous, baselineY, ctNow, baselineY, kLightColor);
    MoveMark(-previous, baselineY, -ctNow, baselineY, kLightColor);
    FrameDelay(kFrameDelay);
  }
  PublishScreen("world lines of light");
  PublishDrawnLength("ct top", scale, DrawnAlong::Ct);
  PublishDrawnLength("light at top", scale, DrawnAlong::X);
  PublishDrawnLength("x at top", b * s, DrawnAlong::X);
  WaitForSpace();
}

}  // namespace orvelt
