#pragma once
// The procedures of this item: no arguments, no result; they meet through SharedState.

namespace orvelt {

void TwinParadoxDemo();

}  // namespace orvelt
