#include "demos/twins/twin_demos.h"
#include "demos/twins/twin_journey.h"

namespace orvelt {

// One journey, told twice: first in the stay-at-home twin's single frame, then in the
// traveller's three frames, where the turn skips a stretch of the stay-at-home twin's time.
void TwinParadoxDemo(const VelocityFrame& frame) {
  TwinJourney journey = StartJourney(frame);
  StayAtHomeStandpoint(journey);
  TravellerStandpoint(journey);
}

}  // namespace orvelt
