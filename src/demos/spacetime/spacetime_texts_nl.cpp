/*
 * As the header declares it extern first, this const links externally.
 */
#include "demos/spacetime/spacetime_texts.h"

namespace orvelt {

const SpacetimeTexts spacetimeTextsNl = {};

}  // namespace orvelt
