/*
 * Computes events for the rest frame's diagram and draws its lines and marks through screen(). The
 * constructor fixes the scale and the space line's height, which the drawing methods only read.
 */
#include "demos/lightclocks/clock_diagram.h"

#include <cmath>

#include "shell/services.h"

namespace orvelt::lightclocks {

DiagramEvent SeenFromRest(float p, float t, float beta, float gamma) {
  // gamma must belong to beta: p = 0, t = 10, beta = 0.6, gamma = 1.25 give x = 7.5, ct = 12.5.
  const double position = p, time = t, b = beta, g = gamma;
  return {static_cast<float>((time * b + position) * g), static_cast<float>((position * b + time) * g)};
}

float GammaOf(float beta) {
  // Needs |beta| below 1: at 1 the result is infinite, beyond it NaN.
  const double b = beta;
  return static_cast<float>(1 / std::sqrt(1 - b * b));
}

// spaceLineY_ is computed from scale_, so scale_ must stay declared first.
ClockDiagram::ClockDiagram(float scale)
    : scale_(scale), spaceLineY_(static_cast<float>(-0.4f * static_cast<double>(scale_))) {}

void ClockDiagram::spaceLine(int color) const { screen().line(-scale_, spaceLineY_, scale_, spaceLineY_, color); }

void ClockDiagram::xAxis(int color) const { screen().line(-scale_, 0, scale_, 0, color); }

void ClockDiagram::ctAxis(int color) const { screen().line(0, 0, 0, scale_, color); }

void ClockDiagram::baseLines(int color) const {
  spaceLine(color);
  xAxis(color);
  ctAxis(color);
}

void ClockDiagram::mark(float x, int color) const { ring(x, spaceLineY_, color); }

void ClockDiagram::ring(float x, float y, int color) const { screen().circle(x, y, kMarkRadius, color); }

void ClockDiagram::movingSpaceAxis(float x, float ct, int color) const {
  // ct must not be 0; with scale 100, the event (60, 100) gives (-100, -60) to (100, 60).
  const double scale = scale_;
  screen().line(-scale_, static_cast<float>(-scale * x / ct), scale_, static_cast<float>(scale * x / ct), color);
}

}  // namespace orvelt::lightclocks
