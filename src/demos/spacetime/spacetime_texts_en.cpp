/*
 * The header's earlier extern declaration gives this const object external linkage.
 */
#include "demos/spacetime/spacetime_texts.h"

namespace orvelt {

const SpacetimeTexts spacetimeTextsEn = {};

}  // namespace orvelt
