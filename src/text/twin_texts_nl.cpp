/*
 * Supplies the Dutch title screens and captions of the twin paradox for both standpoints, field
 * for field like the English table.
 */
#include "text/twin_texts.h"

namespace orvelt {

// The departure caption has 62 characters and the closing one 63, both without any padding, so
// they set the width that the other captions are filled up to cover. After the departure the
// outbound caption shows only 29 characters and relies on its blanks to wipe out the remaining 33.
// The captions for going away and coming back read the same in both views in Dutch, yet they
// remain separate fields because the English wordings differ.
const TwinTexts twinTextsNl = {
    .title = "               De Tweelingparadox:",
    .homeStandpoint = "               Standpunt van de thuisblijver...",
    .travellerStandpoint = "               Standpunt van de reiziger...",
    .homeGoingAway = "heenreis: beweging snelheid v                                 ",
    .homeComingBack = "terugreis: beweging snelheid -v                               ",
    .homeArrived = "Aangekomen...                                                 ",
    .departure = "vertrek: ogenblikkelijke acceleratie rust -> beweging snelh. v",
    .travellerGoingAway = "heenreis: beweging snelheid v                                 ",
    .turningAbout = "omkeren: ogenblikkelijke acceleratie +v  ->  -v               ",
    .travellerComingBack = "terugreis: beweging snelheid -v                               ",
    .arrival = "aankomst: ogenblikkelijke acceleratie beweging -v -> rust     ",
    .lostHomeTime = "eigentijd thuisblijver 'verloren' in tijdsbeschrijving reiziger",
};

}  // namespace orvelt
