// Not built yet: each procedure returns at once and the menu comes back.
#include "demos/dilatation/dilatation_demos.h"

namespace orvelt {

void TimeDilationDemo() {}
void LengthContractionDemo() {}

}  // namespace orvelt
