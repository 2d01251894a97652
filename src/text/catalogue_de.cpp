/*
 * Defines catalogue() for a program with the German texts; built_in_catalogue.cpp defines the same
 * function, so one program links only one of them.
 */
#include "text/catalogue.h"

namespace orvelt {

const TextCatalogue& catalogue() {
  // The names are views and the text structs are held by reference, so nothing is copied and those
  // constants must outlive every use of the catalogue.
  static const TextCatalogue german{"orveltde", "Deutsch", shellTextsDe, pageTextsDe, spacetimeTextsDe,
                                    lightClockTextsDe, dilatationTextsDe, watchingTextsDe, twinTextsDe,
                                    commandLineTextsDe};
  return german;
}

}  // namespace orvelt
