/*
 * Supplies the English title screens and captions of the twin paradox, first for the stay-at-home
 * view and then for the traveller's view, which tells the same journey with added captions for the
 * three changes of velocity.
 */
#include "text/twin_texts.h"

namespace orvelt {

// The initialisers name their fields, and C++ requires them in the order of the declaration. The
// long tails of blanks do the erasing: "Arrived   ..." has 13 visible characters but follows a
// caption of 34, and the traveller's "Going away" has 29 after a departure caption of 61. Trimming
// the tails would leave the end of the older caption on the screen. The title and both standpoint
// lines share one indent, so they line up when printed from the same column.
const TwinTexts twinTextsEn = {
    .title = "               Twin paradox:",
    .homeStandpoint = "               Standpoint of homestayer...",
    .travellerStandpoint = "               Standpoint of traveler...",
    .homeGoingAway = "Going away: motion at velocity v                              ",
    .homeComingBack = "Coming back: motion at velocity -v                            ",
    .homeArrived = "Arrived   ...                                                 ",
    .departure = "Departure: instant acceleration standstill -> motion veloc. v ",
    .travellerGoingAway = "Going away: motion velocity v                                 ",
    .turningAbout = "Turning about: instant acceleration +v  ->  -v               ",
    .travellerComingBack = "Coming back: motion velocity -v                               ",
    .arrival = "Arrival: instant acceleration motion -v -> standstill         ",
    .lostHomeTime = "Proper time of homestayer 'lost' in time-system of traveler    ",
};

}  // namespace orvelt
