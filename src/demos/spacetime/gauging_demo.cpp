// Item 8, third picture: how the moving frame's units are gauged against the rest frame's. A
// sweep over all velocities leaves the tips of the unit vectors behind as the two calibration
// hyperbolae; then, stage by stage, the units for the entered beta and what each frame makes of
// the other's.
#include <cmath>
#include <tuple>
#include <utility>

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

constexpr std::string_view kVelocityPicture = "v/c = #.##";
constexpr std::string_view kMovingUnitXLabel = "x' = 1";
constexpr std::string_view kMovingUnitCtLabel = "ct' = 1";
constexpr int kVelocityRow = 1;
constexpr int kVelocityColumn = 70;
constexpr int kAxesColor = kLightGrey;
constexpr int kSweepColor = kGreen;  // the unit vectors while the velocity sweeps
constexpr int kMovingAxesColor = kGreen;
constexpr int kMovingColor = kLightGreen;
constexpr int kRestUnitColor = kWhite;
constexpr int kWorldLineColor = kLightCyan;
constexpr int kMovingWorldLineColor = kCyan;
constexpr int kDilatationColor = kLightMagenta;
constexpr int kContractionColor = kLightCyan;
constexpr int kSimultaneityColor = kLightGrey;

void PrintVelocity(float v) {
  screen().locate(kVelocityRow, kVelocityColumn);
  screen().setTextColor(kMovingColor);
  screen().printUsing(kVelocityPicture, v);
}

// The moving frame's unit vectors: x' to (tipT, tipX) and ct' to its mirror image in the light
// diagonal, (tipX, tipT).
void DrawUnitVectors(float tipT, float tipX, int color) {
  screen().line(0, 0, tipT, tipX, color);
  screen().line(0, 0, tipX, tipT, color);
}

// The tips of the moving frame's unit vectors for velocity v: tipT = unitCt*gamma, tipX = v*tipT.
std::pair<float, float> UnitTipsFor(float v, float unitCt) {
  const double velocity = v;
  const float tipT = static_cast<float>(unitCt / std::sqrt(1 - velocity * velocity));
  return {tipT, static_cast<float>(velocity * tipT)};
}

// A unit mark and the stretch of an axis from it to where it ends.
void MarkSegment(float fromX, float fromY, float toX, float toY, int color) {
  screen().circle(fromX, fromY, kMarkRadius, color);
  screen().line(fromX, fromY, toX, toY, color);
}

}  // namespace

void GaugingDemo(const VelocityFrame& frame) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  const float beta = frame.beta, scale = frame.scale;
  const double s = scale, b = beta;
  const float unitX = 30, unitCt = 30;
  const float sweepStep = 0.01f;
  float sweepV = 0, tipT = 0, tipX = 0, prevTipT = 0, prevTipX = 0;

  // Stage 1: the unit vectors of every velocity from -0.9 to 0.9; their tips stay as dots.
  screen().clear();
  ShowCaption(texts.gauging[0], kMovingColor);
  PrintAt(17, 52, kMovingUnitXLabel, kMovingColor);
  PrintAt(9, 38, kMovingUnitCtLabel);
  DrawRestAxes(scale, kAxesColor);
  for (sweepV = -0.9f; sweepV <= 0.9f; sweepV += sweepStep) {
    DrawUnitVectors(prevTipT, prevTipX, kErase);
    screen().point(prevTipT, prevTipX, kMovingColor);
    screen().point(prevTipX, prevTipT, kMovingColor);
    PrintVelocity(sweepV);
    std::tie(tipT, tipX) = UnitTipsFor(sweepV, unitCt);
    DrawUnitVectors(tipT, tipX, kSweepColor);
    prevTipX = tipX;
    prevTipT = tipT;
    FrameDelay(kSlowFrameDelay);
  }
  DrawUnitVectors(prevTipT, prevTipX, kErase);  // the last tips get no dot
  PublishScreen("gauging sweep");
  PublishDrawnLength("unit", unitCt, DrawnAlong::Ct);
  WaitForSpace(EchoLayer<DrawHyperbolaEchoes>(unitCt));

  // From the second stage on, both frames are shown: the moving unit event's echoes.
  const UnitEventEchoes unitEchoes{beta, unitCt, kTimeLabel, kMovingTimeLabel};
  const WaitLayer unitEventEchoes = EchoLayer<DrawUnitEventEchoes>(unitEchoes);

  // Stage 2: the units of both frames for the entered beta.
  PrintAt(17, 52, kMovingUnitXLabel, kErase);
  PrintAt(9, 38, kMovingUnitCtLabel);
  ShowCaption(texts.gauging[1], kWhite);
  PrintVelocity(beta);
  DrawRestAxes(scale, kAxesColor);
  screen().line(0, 0, unitX, 0, kRestUnitColor);
  screen().line(0, 0, 0, unitCt, kRestUnitColor);
  PrintRestAxisLabels(kRestUnitColor);
  sweepV = beta;
  const float contractedUnit = static_cast<float>(std::sqrt(1 - b * b) * unitX);
  DrawMovingAxes(beta, scale, kMovingAxesColor);
  std::tie(tipT, tipX) = UnitTipsFor(sweepV, unitCt);
  DrawUnitVectors(tipT, tipX, kMovingColor);
  // The labels go where they go on every diagram, except that the x' label never takes row 1:
  // from beta of about 0.84 up it would cover the speed readout, so it stands one row lower.
  const AxisLabelPlace labels = PlaceMovingAxisLabels(beta);
  const int spaceLabelRow = labels.spaceLabelRow == kVelocityRow ? kVelocityRow + 1 : labels.spaceLabelRow;
  PrintAt(2, labels.timeLabelColumn, kMovingTimeLabel, kMovingColor);
  PrintAt(spaceLabelRow, kSpaceLabelColumn, kMovingSpaceLabel);
  PublishScreen("gauging units");
  PublishValue("gamma", 1 / std::sqrt(1 - b * b));
  PublishDrawnLength("unit", unitCt, DrawnAlong::Ct);
  PublishDrawnLength("tip ct", tipT, DrawnAlong::Ct);
  PublishDrawnLength("tip x", tipX, DrawnAlong::X);
  // The ct' unit's own length on the paper, along its axis.
  PublishValue("tip length", std::hypot(static_cast<double>(tipT), static_cast<double>(tipX)));
  WaitForSpace(unitEventEchoes);

  // Stage 3: the world line of the rest frame's point x = 1, and the rest units.
  ShowCaption(texts.gauging[2], kWorldLineColor);
  screen().line(unitX, -scale, unitX, scale, kWorldLineColor);
  screen().circle(0, unitCt, kMarkRadius, kRestUnitColor);
  screen().circle(unitX, 0, kMarkRadius, kRestUnitColor);
  PublishScreen("gauging rest point");
  PublishDrawnLength("x unit", unitX, DrawnAlong::X);
  WaitForSpace(unitEventEchoes);

  // Stage 4: the world line of the moving point x' = 1, parallel to ct' through the x' unit tip.
  ShowCaption(texts.gauging[3], kMovingWorldLineColor);
  screen().line(static_cast<float>(contractedUnit - b * s), -scale, static_cast<float>(b * s + contractedUnit),
                scale, kMovingWorldLineColor);
  screen().circle(tipT, tipX, kMarkRadius, kMovingColor);
  screen().circle(tipX, tipT, kMarkRadius, kMovingColor);
  PublishScreen("gauging moving point");
  PublishDrawnLength("crossing", contractedUnit, DrawnAlong::X);
  PublishValue("1/gamma", std::sqrt(1 - b * b));
  WaitForSpace(unitEventEchoes);

  // Stage 5: the rest frame's line of simultaneity through ct' = 1 meets the ct axis above ct = 1.
  ShowCaption(texts.gauging[4], kDilatationColor);
  screen().line(0, tipT, tipX, tipT, kSimultaneityColor);
  MarkSegment(0, tipT, 0, unitCt, kDilatationColor);
  PublishScreen("gauging rest dilatation");
  PublishDrawnLength("tip ct", tipT, DrawnAlong::Ct);
  PublishDrawnLength("stretch", static_cast<double>(tipT) - unitCt, DrawnAlong::Ct);
  PublishValue("gamma", 1 / std::sqrt(1 - b * b));
  WaitForSpace(unitEventEchoes);

  // Stage 6: the moving unit rod covers only contractedUnit of the x axis.
  ShowCaption(texts.gauging[5], kContractionColor);
  MarkSegment(contractedUnit, 0, unitX, 0, kContractionColor);
  PublishScreen("gauging rest contraction");
  PublishDrawnLength("contracted unit", contractedUnit, DrawnAlong::X);
  PublishDrawnLength("shortfall", static_cast<double>(unitX) - contractedUnit, DrawnAlong::X);
  WaitForSpace(unitEventEchoes);

  // Stage 7: the moving frame's line of simultaneity through ct = 1 meets ct' at ct' = gamma.
  ShowCaption(texts.gauging[6], kDilatationColor);
  const float gamma = static_cast<float>(1 / std::sqrt(1 - b * b));
  const double g = gamma;
  const float dilatedX = static_cast<float>(tipX * g), dilatedT = static_cast<float>(tipT * g);
  screen().line(0, unitCt, dilatedX, dilatedT, kSimultaneityColor);
  MarkSegment(dilatedX, dilatedT, tipX, tipT, kDilatationColor);
  PublishScreen("gauging moving dilatation");
  PublishValue("gamma", gamma);
  PublishDrawnLength("dilated ct", dilatedT, DrawnAlong::Ct);
  WaitForSpace(unitEventEchoes);

  // Stage 8: the world line of x = 1 meets x' at 1/gamma of the x' unit.
  ShowCaption(texts.gauging[7], kContractionColor);
  MarkSegment(static_cast<float>(tipT / g), static_cast<float>(tipX / g), tipT, tipX, kContractionColor);
  PublishScreen("gauging moving contraction");
  PublishValue("1/gamma", 1 / g);
  PublishDrawnLength("crossing ct", tipX / g, DrawnAlong::Ct);
  WaitForSpace(unitEventEchoes);
}

}  // namespace orvelt
