// Item 8, first and second pictures: space-time as a fabric woven from lines. The light lines
// are the same for every observer; the lines of rest and of simultaneity belong to one frame.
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

constexpr int kWeaveColor = kLightGrey;
constexpr int kDimmedWeaveColor = kDarkGrey;
constexpr int kLightConeColor = kYellow;
constexpr int kRestAxesColor = kLightCyan;
constexpr int kMovingWeaveColor = kGreen;
constexpr int kMovingAxesColor = kLightGreen;
constexpr float kLightLineStep = 5;
constexpr float kFrameLineStep = 3;

// The rest frame's weave: the world lines of its points at rest (x = lineOffset) and its lines
// of simultaneity (ct = lineOffset); only offsets within +-scale of the latter fall on the screen.
void DrawRestWeave(float scale, int color) {
  const float right = static_cast<float>(StandardHalfWidth(scale)), left = -right;
  for (float lineOffset = left; lineOffset <= right; lineOffset += kFrameLineStep) {
    screen().line(lineOffset, -scale, lineOffset, scale, color);
    screen().line(left, lineOffset, right, lineOffset, color);
  }
}

// The moving frame's weave: world lines of its points at rest, parallel to ct' through
// (lineOffset, 0), and its lines of simultaneity, parallel to x' through (0, lineOffset).
void DrawMovingWeave(float beta, float scale, int color) {
  const double s = scale, b = beta;
  const float left = static_cast<float>(-StandardHalfWidth(s)), right = static_cast<float>(StandardHalfWidth(s));
  for (float lineOffset = left; lineOffset <= right; lineOffset += kFrameLineStep) {
    const double offset = lineOffset;
    screen().line(static_cast<float>(-s * b + offset), -scale, static_cast<float>(b * s + offset), scale, color);
    screen().line(left, static_cast<float>(-s * b * kStandardWidthFactor + offset), right,
                  static_cast<float>(b * kStandardWidthFactor * s + offset), color);
  }
}

}  // namespace

void LightFabricDemo(const VelocityFrame& frame) {
  const float scale = frame.scale;
  const double s = scale;
  screen().clear();
  // Every line of slope +1 and -1 through (lineOffset, 0); the window clips what lies outside.
  const float last = static_cast<float>(2.6f * s);
  for (float lineOffset = static_cast<float>(-2.6f * s); lineOffset <= last; lineOffset += kLightLineStep) {
    const double offset = lineOffset;
    screen().line(static_cast<float>(offset - s), -scale, static_cast<float>(offset + s), scale, kWeaveColor);
    screen().line(static_cast<float>(offset - s), scale, static_cast<float>(offset + s), -scale, kWeaveColor);
  }
  // The light cone through the origin.
  screen().line(-scale, -scale, scale, scale, kLightConeColor);
  screen().line(-scale, scale, scale, -scale, kLightConeColor);
  ShowCaption(catalogue().spacetime.lightFabric, kWhite);
  PublishScreen("light fabric");
  PublishDrawnLength("light lines apart", kLightLineStep, DrawnAlong::X);
  WaitForSpace();
}

void LineFabricDemo(const VelocityFrame& frame) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  const float beta = frame.beta, scale = frame.scale;
  screen().clear();
  DrawRestWeave(scale, kWeaveColor);
  DrawRestAxes(scale, kRestAxesColor);
  PrintRestAxisLabels(kRestAxesColor);
  ShowCaption(texts.restFabric, kWhite);
  PublishScreen("rest fabric");
  PublishDrawnLength("lines apart", kFrameLineStep, DrawnAlong::X);
  WaitForSpace();

  // Blank the caption and the labels, then dim the rest frame's weave; the lines at offset 0
  // lie on the axes, so the axes turn dark grey with it.
  PrintAt(1, 1, texts.restFabricEraser, kErase);
  PrintRestAxisLabels(kErase);
  DrawRestWeave(scale, kDimmedWeaveColor);

  DrawMovingWeave(beta, scale, kMovingWeaveColor);
  DrawMovingAxes(beta, scale, kMovingAxesColor);
  PrintMovingFrameLabels(beta, kMovingTimeLabel, kMovingSpaceLabel, kMovingAxesColor);
  ShowCaption(texts.movingFabric, kMovingAxesColor);
  PublishScreen("moving fabric");
  PublishValue("slope", beta);
  PublishDrawnLength("lines apart", kFrameLineStep, DrawnAlong::X);
  WaitForSpace();
}

}  // namespace orvelt
