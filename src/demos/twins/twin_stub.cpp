// Not built yet: each procedure returns at once and the menu comes back.
#include "demos/twins/twin_demos.h"

namespace orvelt {

void TwinParadoxDemo() {}

}  // namespace orvelt
