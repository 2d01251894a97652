/*
 * Defines watchingTextsNl, a const that gets external linkage only through the header's extern
 * declaration.
 */
#include "demos/watching/watching_texts.h"

namespace orvelt {

const WatchingTexts watchingTextsNl = {};

}  // namespace orvelt
