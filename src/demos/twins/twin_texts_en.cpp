/*
 * The extern declaration in the header keeps this const from being file-local.
 */
#include "demos/twins/twin_texts.h"

namespace orvelt {

const TwinTexts twinTextsEn = {};

}  // namespace orvelt
