#pragma once
// The procedures of this item: no arguments, no result; they meet through SharedState.

namespace orvelt {

// Menu item 9: loops through the velocity dialog, the two diagrams of the spaces of perception,
// the legend with the length and trail prompts, one pass of the object and the table of results,
// until the velocity or the length is out of range.
void MeasureWatchDemo();

// The observer's past light cone against its line of simultaneity, swept upwards: first for an
// observer at rest, then for one moving with sharedState.beta (signed); a space-bar wait after each.
void WatchSpacesDiagram();

}  // namespace orvelt
