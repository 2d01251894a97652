#pragma once
// The procedures of this item: no arguments, no result; they meet through SharedState.

namespace orvelt {

void TimeDilationDemo();
void LengthContractionDemo();

}  // namespace orvelt
