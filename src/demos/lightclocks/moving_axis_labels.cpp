#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/axis_labels.h"
#include "shell/shared_state.h"

namespace orvelt {

void PrintMovingAxisLabels() {
  PrintMovingFrameLabels(sharedState.beta, "ct'", lightclocks::kMovingSpaceLabel, lightclocks::kMovingColor);
}

}  // namespace orvelt
