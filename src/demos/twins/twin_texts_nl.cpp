/*
 * Including the header first gives this const its external linkage.
 */
#include "demos/twins/twin_texts.h"

namespace orvelt {

const TwinTexts twinTextsNl = {};

}  // namespace orvelt
