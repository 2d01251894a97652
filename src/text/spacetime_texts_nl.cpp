/*
 * Holds the Dutch captions and echo lines of the space-time diagrams, with the same {name}s as the
 * English ones, since the program fills both with the same values.
 */
#include "text/spacetime_texts.h"

namespace orvelt {

// The fabric captions and their eraser are 29 characters here, one less than in English, so a
// reworded rest caption needs its eraser changed with it. "Lengtecontractie x' volgens x" fills
// its 29 columns exactly and has no room for another letter. The gauging captions follow the
// stages of kGauging in describeSpacetime; in another order they would appear under the wrong
// picture.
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

    "Echo's: om de T = {T} een ping",
    "ping weg     t1 = {t1}",
    "echo terug   t2 = {t2}",
    "radartijd (t1+t2)/2 = {time}",
    "radarafstand (t2-t1)/2 = {distance}",
    "afstand/tijd = {ratio} = |v/c|",
    "naderend: echo's om de T/k² = {coming}",
    "wijkend: echo's om de k²T = {going}",
    "wereldlijn getekend vanaf ct = {start}",
    "(getekend: één ping op de {n})",

    "Echo's van eenheden op de hyperbool, U = {U}:",
    "v = {v}: t1 = {t1}, t2 = {t2}, t1*t2 = {product} = U²",
    "Radartijden van de eenheid op {tilted}, U = {U}:",
    "op {upright}: t1 = U/k = {t1}, t2 = Uk = {t2}, t1*t2 = {product}",
    "op {tilted}: t1*k = {own1}, t2/k = {own2}, product {ownProduct}",
};

}  // namespace orvelt
