#pragma once
// The procedures of item 7: each asks for its own velocity and sets its own window.

namespace orvelt {

void TimeDilationDemo();
void LengthContractionDemo();

}  // namespace orvelt
