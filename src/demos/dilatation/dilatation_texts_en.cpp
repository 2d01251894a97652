/*
 * Defines dilatationTextsEn, which gets external linkage from the header's extern declaration.
 */
#include "demos/dilatation/dilatation_texts.h"

namespace orvelt {

const DilatationTexts dilatationTextsEn = {};

}  // namespace orvelt
