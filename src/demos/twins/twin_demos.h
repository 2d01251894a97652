#pragma once
// The procedure of item 10, on the velocity dialog's frame; it sets its own window.
#include "shell/velocity_frame.h"

namespace orvelt {

void TwinParadoxDemo(const VelocityFrame& frame);

}  // namespace orvelt
