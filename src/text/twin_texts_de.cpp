/*
 * Holds the German words of the twin-paradox item as one constant table of views into string
 * literals; the including code picks it by name, and nothing here runs.
 */
#include "text/twin_texts.h"

namespace orvelt {

// The blanks are part of the texts: 15 in front indent the titles, and those behind wipe a longer
// caption. "Abreise..." has 56 characters and 6 blanks, 62 columns in all; the closing caption
// takes 63. In UTF-8 "ü" is two bytes, so size() is larger than the width.
const TwinTexts twinTextsDe = {
    .title = "               Das Zwillingsparadoxon:",
    .homeStandpoint = "               Standpunkt des Daheimgebliebenen...",
    .travellerStandpoint = "               Standpunkt des Reisenden...",
    .homeGoingAway = "Hinreise: Bewegung mit Geschwindigkeit v                      ",
    .homeComingBack = "Rückreise: Bewegung mit Geschwindigkeit -v                    ",
    .homeArrived = "Angekommen...                                                 ",
    .departure = "Abreise: sofortige Beschleunigung Ruhe -> Bewegung mit v      ",
    .travellerGoingAway = "Hinreise: Bewegung mit Geschwindigkeit v                      ",
    .turningAbout = "Umkehr: sofortige Beschleunigung +v  ->  -v                  ",
    .travellerComingBack = "Rückreise: Bewegung mit Geschwindigkeit -v                    ",
    .arrival = "Ankunft: sofortige Beschleunigung Bewegung -v -> Ruhe         ",
    .lostHomeTime = "Eigenzeit des Daheimgebliebenen, für den Reisenden 'verloren'  ",
};

}  // namespace orvelt
