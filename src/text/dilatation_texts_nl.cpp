/*
 * Holds the Dutch texts of the same two demos, in the member order of DilatationTexts and on the
 * same rows as the English ones. Both editions share the row counts, so a longer translation has
 * to use up the empty lines at the end of an introduction rather than add rows.
 */
#include "text/dilatation_texts.h"

namespace orvelt {

// The first introduction has eight rows in use, one more than in English, so its text ends on row
// 17 and two "" entries follow instead of three. The labels have their own widths here, 34
// characters for time dilatation and 42 for length contraction; a reworded label needs its dots
// counted again to keep the values in one column. The ".##" in the two headings marks the place of
// beta and has to survive a change of wording.
const DilatationTexts dilatationTextsNl = {
    "De tijddilatatie",
    {
        "Twee gelijke lichtklokken staan rechtop, loodrecht op hun onderlinge beweging.",
        "Volgens klok 1 volgt het licht van de bewegende klok 2 een langer, schuin pad.",
        "Klok 2 loopt dus trager: de retourtijd van de klok in rust lijkt korter.",
        "",
        "Dat lijkt eenzijdig, maar de twee klokken zijn het niet eens over wat tegelijk",
        "gebeurt. Klok 2 vindt andere standen van de lichtstralen (de gele cirkeltjes)",
        "gelijktijdig dan klok 1. Daardoor vindt klok 2 op zijn beurt dat klok 1 trager",
        "loopt: de symmetrie tussen de twee klokken is hersteld.",
        "",
        "",
    },
    "           -> snelheid beta (=v/c, tussen .02 en .98, 0=doorgaan) : ",
    "RELATIVITEIT: tijddilatatie beta .##",
    "eigen retourtijd klok 1.........: ",
    "eigen retourtijd klok 2.........: ",
    "retourtijd klok 2 volgens klok 1: ",

    "RELATIVITEIT: de ruimtetijd-structuur",
    "De lengtecontractie",
    "              en relativiteit van gelijktijdigheid",
    {
        "Nu heeft elke klok ook een liggende arm, in de richting van de beweging.",
        "Gemeten door klok 1 is de liggende arm van de bewegende klok 2 verkort.",
        "",
        "Die verkorting is nodig, want de retourtijd is in elke richting dezelfde.",
        "De staande armen, loodrecht op de beweging, dienen als referentieklokken.",
        "Alleen met een verkorte liggende arm komt het licht van klok 2 tegelijk terug.",
        "",
        "Klok 1 meet de weerkaatsing aan het verre eind van de liggende arm van klok 2",
        "en die boven in de staande arm op verschillende tijdstippen; voor klok 2 zijn",
        "ze gelijktijdig. Omgekeerd zijn voor klok 2 de twee weerkaatsingen van klok 1",
        "niet gelijktijdig, en is voor klok 2 de liggende arm van klok 1 verkort.",
        "",
        "",
    },
    "           -> snelheid beta (=v/c, tussen .02 en .98, 0=END) : ",
    "RELATIVITEIT: lengtecontractie beta .##",
    "eigen retourtijd klok 1................ : ",
    "eigen retourtijd ('vert.') klok 2...... : ",
    "retourtijd 'vert.' klok 2 volgens klok 1: ",
    "retourtijd 'hor.' klok 2 volgens klok 1 : ",

    "(-> SPATIE...)",
};

}  // namespace orvelt
