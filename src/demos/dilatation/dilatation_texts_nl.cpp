/*
 * Defines dilatationTextsNl; without the header's extern declaration, const would make it
 * file-local.
 */
#include "demos/dilatation/dilatation_texts.h"

namespace orvelt {

const DilatationTexts dilatationTextsNl = {};

}  // namespace orvelt
