// Not built yet: each procedure returns at once and the menu comes back.
#include "demos/spacetime/spacetime_demos.h"

namespace orvelt {

void CanonisedAxesDemo() {}

}  // namespace orvelt
