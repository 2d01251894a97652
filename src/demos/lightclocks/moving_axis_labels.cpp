#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/moving_frame.h"
#include "shell/shared_state.h"

namespace orvelt {

void PrintMovingAxisLabels() {
  PrintMovingFrameLabels(sharedState.beta, kMovingTimeLabel, kMovingSpaceLabel, lightclocks::kMovingColor);
}

}  // namespace orvelt
