/*
 * Gathers the Dutch texts behind the same catalogue() function that the English file defines, so
 * callers need not know which edition they run in.
 */
#include "text/catalogue.h"

namespace orvelt {

const TextCatalogue& catalogue() {
  // The order is that of the members of TextCatalogue. A new group there needs an entry here and
  // in the English file: a reference member left without one does not compile.
  static const TextCatalogue dutch{"orveltnl", "Nederlands", shellTextsNl, pageTextsNl, spacetimeTextsNl,
                                   lightClockTextsNl, dilatationTextsNl, watchingTextsNl, twinTextsNl,
                                     commandLineTextsNl};
  return dutch;
}

}  // namespace orvelt
