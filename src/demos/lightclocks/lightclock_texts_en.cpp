/*
 * Defines one edition's texts; the header's extern gives the const external linkage.
 */
#include "demos/lightclocks/lightclock_texts.h"

namespace orvelt {

const LightClockTexts lightClockTextsEn = {};

}  // namespace orvelt
