/*
 * Gathers the English texts of the screens and the command line into the one catalogue the program
 * reads. The Dutch file defines the same function, so linking both would give a duplicate
 * definition.
 */
#include "text/catalogue.h"

namespace orvelt {

const TextCatalogue& catalogue() {
  // The text groups are held by reference, not copied. Their types differ, so a group out of order
  // does not compile, but the two leading strings could be swapped unnoticed. Being static, the
  // object outlives the call and the returned reference stays valid.
  static const TextCatalogue english{"orvelten", "English", shellTextsEn, pageTextsEn, spacetimeTextsEn,
                                     lightClockTextsEn, dilatationTextsEn, watchingTextsEn, twinTextsEn,
                                     commandLineTextsEn};
  return english;
}

}  // namespace orvelt
