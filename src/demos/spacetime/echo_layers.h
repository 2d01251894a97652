#pragma once
// The echo layers of items 5 and 8: drawn over a screen at its wait when the teacher presses e.
#include "shell/velocity_frame.h"

namespace orvelt {

// Item 5's moving point: the observer at rest pings it at equal intervals and gets the echoes.
void DrawWorldLineEchoes(const VelocityFrame& frame);

}  // namespace orvelt
