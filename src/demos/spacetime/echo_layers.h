#pragma once
// The echo layers of items 5 and 8: drawn over a screen at its wait when the teacher presses e.
#include <string_view>

#include "shell/velocity_frame.h"

namespace orvelt {

// Item 5's moving point: the observer at rest pings it at equal intervals and gets the echoes.
void DrawWorldLineEchoes(const VelocityFrame& frame);

// Item 8's gauging sweep: the unit events of a few velocities on the calibration hyperbola of
// unit U, each with its two light signals to the upright time axis and their times' product U².
void DrawHyperbolaEchoes(const float& unit);
// Item 8's frames: the unit event of the time axis of `velocity` (named `tilted`) and its light
// signals to the upright time axis (named `upright`), with both observers' radar times.
struct UnitEventEchoes {
  double velocity;
  double unit;
  std::string_view upright, tilted;
};
void DrawUnitEventEchoes(const UnitEventEchoes& echoes);

}  // namespace orvelt
