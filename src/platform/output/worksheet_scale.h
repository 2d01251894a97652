#pragma once
// One scale on the paper: both axes of a diagram print at the same millimetres per unit, so that
// light stands at 45 degrees and a slope reads as beta; the printed pixel need not be square. The
// picture fits a box small enough for three diagrams a page, each with its words beside it, on A4
// and on letter.
#include <cmath>

#include "platform/screen.h"

namespace orvelt {

inline constexpr double kPictureBoxWidthMm = 86;
inline constexpr double kPictureBoxHeightMm = 66;
inline constexpr double kCheckBarMm = 50;

// Millimetres a unit of the diagram, for a window of `pixelsPerUnitX` and `pixelsPerUnitY`: the
// largest at which the whole screen fits the box, rounded down to two significant digits.
inline double MillimetresPerUnit(double pixelsPerUnitX, double pixelsPerUnitY) {
  const double fit = std::fmin(kPictureBoxWidthMm * std::fabs(pixelsPerUnitX) / kScreenWidth,
                               kPictureBoxHeightMm * std::fabs(pixelsPerUnitY) / kScreenHeight);
  const double step = std::pow(10.0, std::floor(std::log10(fit)) - 1);
  return std::floor(fit / step + 1e-9) * step;
}

}  // namespace orvelt
