#pragma once
// The procedures of this item: no arguments, no result; they meet through SharedState.

namespace orvelt {

void SymmetricClockAtRestDemo();
void SymmetricClockMovingDemo();
void MovingClockSeenAtRestDemo();
void RestClockSeenMovingDemo();
void SimultaneityDemo();
void MutualClocksDemo();

// "ct'" and "x'" in colour 10 on the time and space axes of the frame moving with beta.
void PrintMovingAxisLabels();

}  // namespace orvelt
