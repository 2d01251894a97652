#include "text/lightclock_texts.h"

namespace orvelt {

const LightClockTexts lightClockTextsNl = {
    .symmetricAtRest = "Symm. lichtklok in rust      ",
    .symmetricMoving = "Symm. lichtklok bewegend     ",
    .movingSeenAtRest = "Lichtkl. bew. gezien dr. rust",
    .restSeenMoving = "Lichtkl. rust gezien dr. bew.",
    .simultaneityAtRest = "Gelijktijdigheid: rust       ",
    .simultaneityMoving = "Gelijktijdigheid: beweging   ",
    .movingSeenAtRestColor = 10,
    .restSeenMovingColor = 11,
};

}  // namespace orvelt
