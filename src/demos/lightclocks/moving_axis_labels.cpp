/*
 * Binds the shell's moving-frame label printer to this item's colour, leaving callers only beta.
 */
#include "demos/lightclocks/clock_diagram.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "shell/moving_frame.h"

namespace orvelt {

void PrintMovingAxisLabels(float beta) {
  PrintMovingFrameLabels(beta, kMovingTimeLabel, kMovingSpaceLabel, lightclocks::kMovingColor);
}

}  // namespace orvelt
