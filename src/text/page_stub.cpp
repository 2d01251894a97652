// Not built yet: each procedure returns at once and the menu comes back.
#include "text/text_pages.h"

namespace orvelt {

void GeometryPages() {}
void SoundAndLightPages() {}
void SpaceTimePages() {}
void HippoThesisPages() {}

}  // namespace orvelt
