#pragma once
// The procedures of items 5 and 8, each drawing in the standard window of the velocity dialog's frame.
#include "shell/velocity_frame.h"

namespace orvelt {

void WorldLinesDemo(const VelocityFrame& frame);
void LightFabricDemo(const VelocityFrame& frame);
void LineFabricDemo(const VelocityFrame& frame);
void GaugingDemo(const VelocityFrame& frame);
void CanonisedAxesDemo(const VelocityFrame& frame);

}  // namespace orvelt
