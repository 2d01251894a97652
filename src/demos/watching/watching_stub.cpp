// Not built yet: each procedure returns at once and the menu comes back.
#include "demos/watching/watching_demos.h"

namespace orvelt {

void MeasureWatchDemo() {}

}  // namespace orvelt
