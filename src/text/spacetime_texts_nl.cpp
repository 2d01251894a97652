/*
 * Supplies the Dutch captions for the same pictures and stages as the English table, in the same
 * order, with the padding worked out afresh for the Dutch wording.
 */
#include "text/spacetime_texts.h"

namespace orvelt {

// The widths differ from the English ones: the fabric captions have 29 characters here, so the
// eraser has 29 blanks and has to change along with the rest-fabric caption. The gauging captions
// are 29 wide as well; the two on length contraction fill that width when x' is measured by x or x
// by x', with no blanks left, so a longer wording there would need all the others widened.
const SpacetimeTexts spacetimeTextsNl = {
    "Wereldlijn: rust             ",
    "Wereldlijn: beweging         ",
    "Wereldlijnen: licht          ",

    "R-T als weefsel lichtlijnen  ",
    "R-T als weefsel x/ct lijnen  ",
    "                             ",
    "R-T als weefsel x'/ct' lijnen",

    {{
        "IJking tijdruimte: eenheden  ",
        "Eenheden x,t en x',t'(beta)  ",
        "Wereldlijn eenheid x         ",
        "Wereldlijn eenheid x'        ",
        "Tijddilatatie t' volgens t   ",
        "Lengtecontractie x' volgens x",
        "Tijddilatatie t volgens t'   ",
        "Lengtecontractie x volgens x'",
    }},

    "Ruimtetijd volgens canon xt   ",
    "Ruimtetijd volgens canon x't' ",
};

}  // namespace orvelt
