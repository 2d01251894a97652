#include "text/spacetime_texts.h"

namespace orvelt {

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

    "Echos: alle T = {T} ein Ping",
    "Ping gesendet t1 = {t1}",
    "Echo zurück   t2 = {t2}",
    "Radarzeit (t1+t2)/2 = {time}",
    "Radarabstand (t2-t1)/2 = {distance}",
    "Abstand/Zeit = {ratio} = |v/c|",
    "nähernd: Echos alle T/k² = {coming}",
    "entfernend: Echos alle k²T = {going}",
    "Weltlinie gezeichnet ab ct = {start}",
    "(gezeichnet: jeder {n}. Ping)",

    "Echos von Einheiten auf der Hyperbel, U = {U}:",
    "v = {v}: t1 = {t1}, t2 = {t2}, t1*t2 = {product} = U²",
    "Radarzeiten der Einheit auf {tilted}, U = {U}:",
    "auf {upright}: t1 = U/k = {t1}, t2 = Uk = {t2}, t1*t2 = {product}",
    "auf {tilted}: t1*k = {own1}, t2/k = {own2}, Produkt {ownProduct}",
};

}  // namespace orvelt
