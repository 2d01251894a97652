// Item 8, last picture: neither frame's axes are privileged. Space-time drawn with the rest
// frame's axes upright turns, step by step, into space-time drawn with the moving frame's axes
// upright; the calibration hyperbolae and the unit marks show the same units in both.
#include <cmath>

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

constexpr int kRestColor = kWhite;
constexpr int kMovingColor = kLightGreen;
constexpr int kHyperbolaColor = kGreen;
constexpr float kHyperbolaStep = 0.1f;
constexpr float kTiltStep = 0.01f;

// The right-hand branch of x^2 - ct^2 = R^2 and the upper branch of ct^2 - x^2 = R^2, point by
// point from hyperX = R up to hyperLimit.
void PlotHyperbolae(float unitRadius, float hyperLimit) {
  const double r = unitRadius;
  for (float hyperX = unitRadius; hyperX <= hyperLimit; hyperX += kHyperbolaStep) {
    const double x = hyperX;
    const float hyperY = static_cast<float>(std::sqrt(x * x - r * r));
    screen().point(hyperX, hyperY, kHyperbolaColor);
    screen().point(hyperX, -hyperY, kHyperbolaColor);
    screen().point(hyperY, hyperX, kHyperbolaColor);
    screen().point(-hyperY, hyperX, kHyperbolaColor);
  }
}

// The four unit marks: at distance R on the upright axes, and at the stretched points
// (unitTip, slope*unitTip) and (slope*unitTip, unitTip) on the tilted ones.
void DrawUnitMarks(float unitRadius, float unitTip, float slope, int uprightColor, int tiltedColor) {
  const float tiltedOffset = static_cast<float>(double(unitTip) * slope);
  screen().circle(unitRadius, 0, kMarkRadius, uprightColor);
  screen().circle(0, unitRadius, kMarkRadius, uprightColor);
  screen().circle(unitTip, tiltedOffset, kMarkRadius, tiltedColor);
  screen().circle(tiltedOffset, unitTip, kMarkRadius, tiltedColor);
}

// The picture turned by `tilt`: the rest frame's axes at slopes -tilt and -1/tilt, the moving
// frame's at beta - tilt and its inverse.
void DrawTurnedAxes(float beta, float scale, double tilt, int restColor, int movingColor) {
  DrawMovingAxes(-tilt, scale, restColor);
  DrawMovingAxes(beta - tilt, scale, movingColor);
}

void PrintUprightLabels(std::string_view timeLabel, std::string_view spaceLabel, int color) {
  PrintAt(kTimeLabelRow, kTimeLabelColumn, timeLabel, color);
  PrintAt(kRestSpaceLabelRow, kSpaceLabelColumn, spaceLabel);
}

}  // namespace

void CanonisedAxesDemo(const VelocityFrame& frame) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  const float beta = frame.beta, scale = frame.scale, unitRadius = frame.unitRadius;
  const double b = beta;
  const float unitTip = static_cast<float>(unitRadius / std::sqrt(1 - b * b));

  // Space-time on the rest frame's axes.
  screen().clear();
  ShowCaption(texts.canonisedRest, kRestColor);
  DrawRestAxes(scale, kRestColor);
  DrawMovingAxes(beta, scale, kMovingColor);
  PrintUprightLabels(kTimeLabel, kSpaceLabel, kRestColor);
  PrintMovingFrameLabels(beta, kMovingTimeLabel, kMovingSpaceLabel, kMovingColor);
  PlotHyperbolae(unitRadius, scale);
  DrawUnitMarks(unitRadius, unitTip, beta, kRestColor, kMovingColor);
  PublishScreen("canonised rest");
  PublishValue("unit radius", unitRadius);
  PublishDrawnLength("unit tip", unitTip, DrawnAlong::Ct);
  PublishValue("gamma", unitTip / static_cast<double>(unitRadius));
  const UnitEventEchoes restEchoes{beta, unitRadius, kTimeLabel, kMovingTimeLabel};
  WaitForSpace(EchoLayer<DrawUnitEventEchoes>(restEchoes));

  // Blank the caption, the labels and the marks before the picture turns.
  PrintAt(1, 1, texts.canonisedRest, kErase);
  PrintUprightLabels(kTimeLabel, kSpaceLabel, kErase);
  PrintMovingFrameLabels(beta, kMovingTimeLabel, kMovingSpaceLabel, kErase);
  DrawUnitMarks(unitRadius, unitTip, beta, kErase, kErase);

  // Turning: the slopes move by tiltStep a frame until the moving frame's axes stand upright.
  // The first frame erases the axes of the first picture (the previous tilt is 0).
  const float tiltStep = beta > 0 ? kTiltStep : -kTiltStep;
  const auto notPassed = [&](float tilt) { return tiltStep > 0 ? tilt <= beta : tilt >= beta; };
  float lastTilt = 0;
  for (float tilt = tiltStep; notPassed(tilt); tilt += tiltStep) {
    DrawTurnedAxes(beta, scale, double(tilt) - tiltStep, kErase, kErase);
    DrawTurnedAxes(beta, scale, tilt, kRestColor, kMovingColor);
    lastTilt = tilt;
    FrameDelay(kSlowFrameDelay);
  }
  DrawTurnedAxes(beta, scale, lastTilt, kErase, kErase);

  // Space-time on the moving frame's axes: the mirror image of the first picture.
  DrawRestAxes(scale, kMovingColor);
  DrawMovingAxes(-b, scale, kRestColor);
  PrintUprightLabels(kMovingTimeLabel, kMovingSpaceLabel, kMovingColor);
  PrintMovingFrameLabels(-beta, kTimeLabel, kSpaceLabel, kRestColor);
  PlotHyperbolae(unitRadius, unitTip);  // repairs the stretch the turning axes crossed
  DrawUnitMarks(unitRadius, unitTip, -beta, kMovingColor, kRestColor);
  ShowCaption(texts.canonisedMoving, kMovingColor);
  PublishScreen("canonised moving");
  PublishValue("unit radius", unitRadius);
  PublishDrawnLength("unit tip", unitTip, DrawnAlong::Ct);
  PublishValue("rest axes slope", -b);
  // Now the moving observer stands upright, and the one at rest moves with -beta.
  const UnitEventEchoes movingEchoes{-b, unitRadius, kMovingTimeLabel, kTimeLabel};
  WaitForSpace(EchoLayer<DrawUnitEventEchoes>(movingEchoes));
}

}  // namespace orvelt
