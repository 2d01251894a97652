// Not built yet: each procedure returns at once and the menu comes back.
#include "demos/lightclocks/lightclock_demos.h"

namespace orvelt {

void SymmetricClockAtRestDemo() {}
void SymmetricClockMovingDemo() {}
void MovingClockSeenAtRestDemo() {}
void RestClockSeenMovingDemo() {}
void SimultaneityDemo() {}
void MutualClocksDemo() {}

}  // namespace orvelt
