/*
 * Holds the German captions of the world lines, the fabric pictures and the gauging of units, with
 * their trailing blanks written out.
 */
#include "text/spacetime_texts.h"

namespace orvelt {

// Count the padding in columns, not bytes: "Längenkontraktion x' in x" takes 25 columns and gets 4
// blanks to reach 29, though its ä is two bytes in UTF-8.
const SpacetimeTexts spacetimeTextsDe = {
    "Weltlinie: Ruhe              ",
    "Weltlinie: Bewegung          ",
    "Weltlinien: Licht            ",

    "Raumzeit-Gewebe: Lichtlinien  ",
    "Raumzeit-Gewebe: x/ct-Linien  ",
    "                              ",
    "Raumzeit-Gewebe: x'/ct'-Linien",

    {{
        "Raumzeit eichen: Einheiten   ",
        "Einheiten x,t; x',t'(beta) ",
        "Weltlinie der Einheit x      ",
        "Weltlinie der Einheit x'     ",
        "Zeitdilatation t' in t       ",
        "Längenkontraktion x' in x    ",
        "Zeitdilatation t in t'       ",
        "Längenkontraktion x in x'    ",
    }},

    "Raumzeit, kanonisch: xt-Achsen  ",
    "Raumzeit, kanonisch: x't'-Achsen",
};

}  // namespace orvelt
