/*
 * Each axis is a single line through the origin with mirrored ends, worked out in double and
 * narrowed to float only for the screen call.
 */
#include "demos/spacetime/spacetime_drawing.h"

#include "shell/services.h"

namespace orvelt {

void DrawUprightAxes(float scale, int color) {
  const double s = scale;
  screen().line(static_cast<float>(-1.3f * s), 0, static_cast<float>(1.3f * s), 0, color);
  screen().line(0, static_cast<float>(-s), 0, static_cast<float>(s), color);
}

void DrawMovingAxes(double velocity, float scale, int color) {
  const double s = scale, b = velocity;
  screen().line(static_cast<float>(-1.3f * s), static_cast<float>(-1.3f * s * b), static_cast<float>(1.3f * s),
                static_cast<float>(1.3f * b * s), color);
  // At velocity 0.5 and scale 100 this runs from (-50, -100) to (50, 100).
  screen().line(static_cast<float>(-s * b), static_cast<float>(-s), static_cast<float>(s * b),
                static_cast<float>(s), color);
}

}  // namespace orvelt
