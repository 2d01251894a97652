#pragma once
// The procedures of item 9.
#include "shell/velocity_frame.h"

namespace orvelt {

// Menu item 9: loops through the velocity dialog, the two diagrams of the spaces of perception,
// the legend with the length and trail prompts, one pass of the object and the table of results,
// until the velocity or the length is out of range.
void MeasureWatchDemo();

// The observer's past light cone against its line of simultaneity, swept upwards: first for an
// observer at rest, then for one moving with the frame's beta (signed); a space-bar wait after each.
void WatchSpacesDiagram(const VelocityFrame& frame);

}  // namespace orvelt
