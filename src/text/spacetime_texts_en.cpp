/*
 * Holds the English captions of the space-time diagrams, padded by hand, and the lines of their
 * echo layers, whose {name}s are filled in by the program.
 */
#include "text/spacetime_texts.h"

namespace orvelt {

// The eraser must stay as long as the caption above it, here 30 characters. In the echo lines the
// {name}s must be kept as spelled, and each counts as 2 columns against the box. The formulas
// belong together: k = 2 and U = 1 give t1 = 0.5 and t2 = 2, so the product is 1, the radar time
// 1.25, the radar distance 0.75 and their ratio 0.6.
const SpacetimeTexts spacetimeTextsEn = {
    "World line: rest             ",
    "World line: motion           ",
    "World lines: light           ",

    "Sp-T as fabric of light lines ",
    "Sp-T as fabric of x/ct lines  ",
    "                              ",
    "Sp-T as fabric of x'/ct' lines",

    {{
        "Gauging spacetime: units     ",
        "Units x,t and x',t'(beta)  ",
        "World line unit    x         ",
        "World line unit x'           ",
        "Time dilatation t' in t      ",
        "Length contraction x' in x   ",
        "Time dilatation t in t'      ",
        "Length contraction x in x'   ",
    }},

    "Spacetime canonised on xt-axes  ",
    "Spacetime canonised on x't'-axes",

    "Echoes: a ping every T = {T}",
    "ping sent    t1 = {t1}",
    "echo back    t2 = {t2}",
    "radar time (t1+t2)/2 = {time}",
    "radar distance (t2-t1)/2 = {distance}",
    "distance/time = {ratio} = |v/c|",
    "approaching: echoes every T/k² = {coming}",
    "receding: echoes every k²T = {going}",
    "world line drawn from ct = {start}",
    "(drawn: one ping in {n})",

    "Echoes of unit events on the hyperbola, U = {U}:",
    "v = {v}: t1 = {t1}, t2 = {t2}, t1*t2 = {product} = U²",
    "Radar times of the unit event of {tilted}, U = {U}:",
    "on {upright}: t1 = U/k = {t1}, t2 = Uk = {t2}, t1*t2 = {product}",
    "on {tilted}: t1*k = {own1}, t2/k = {own2}, product {ownProduct}",
};

}  // namespace orvelt
