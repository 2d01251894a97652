#pragma once
// The procedures of this item: no arguments, no result; they meet through SharedState.

namespace orvelt {

void SymmetricClockAtRestDemo();
void SymmetricClockMovingDemo();
void MovingClockSeenAtRestDemo();
void RestClockSeenMovingDemo();
void SimultaneityDemo();
void MutualClocksDemo();

}  // namespace orvelt
