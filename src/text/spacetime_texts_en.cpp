/*
 * Supplies the English captions for the world lines, the fabric pictures, the gauging stages and
 * the two closing views of space-time. They are string views on literals, so the table owns no
 * memory and its texts last for the whole run.
 */
#include "text/spacetime_texts.h"

namespace orvelt {

// Fields are filled by position. The all-blank string must stay as long as the rest-fabric caption
// above it, 30 characters, or part of that caption would survive erasing. The second gauging
// caption is only 27 characters wide, which is enough because the words of the one before it end
// at character 24 and the rest is blank. The eight gauging captions stand in stage order, so
// moving one would label the wrong picture.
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
};

}  // namespace orvelt
