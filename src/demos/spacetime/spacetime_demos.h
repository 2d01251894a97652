#pragma once
// The procedures of this item: no arguments, no result; they meet through SharedState.

namespace orvelt {

void WorldLinesDemo();
void LightFabricDemo();
void LineFabricDemo();
void GaugingDemo();
void CanonisedAxesDemo();

}  // namespace orvelt
