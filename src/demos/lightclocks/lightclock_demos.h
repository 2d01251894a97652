#pragma once
// The procedures of item 6, each drawing in the standard window of the velocity dialog's frame.
#include "shell/velocity_frame.h"

namespace orvelt {

void SymmetricClockAtRestDemo(const VelocityFrame& frame);
void SymmetricClockMovingDemo(const VelocityFrame& frame);
void MovingClockSeenAtRestDemo(const VelocityFrame& frame);
void RestClockSeenMovingDemo(const VelocityFrame& frame);
void SimultaneityDemo(const VelocityFrame& frame);
void MutualClocksDemo(const VelocityFrame& frame);

// "ct'" and "x'" in colour 10 on the time and space axes of the frame moving with beta.
void PrintMovingAxisLabels(float beta);

}  // namespace orvelt
