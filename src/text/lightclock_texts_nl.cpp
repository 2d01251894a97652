/*
 * Supplies the Dutch captions of the light-clock pictures as one constant table, with this
 * edition's own pair of caption colours.
 */
#include "text/lightclock_texts.h"

#include "platform/colors.h"

namespace orvelt {

// All six captions are exactly 29 characters wide, so each covers whichever other one stood at the
// same place; a new wording should be padded or shortened to that width.
const LightClockTexts lightClockTextsNl = {
    .symmetricAtRest = "Symm. lichtklok in rust      ",
    .symmetricMoving = "Symm. lichtklok bewegend     ",
    .movingSeenAtRest = "Lichtkl. bew. gezien dr. rust",
    .restSeenMoving = "Lichtkl. rust gezien dr. bew.",
    .simultaneityAtRest = "Gelijktijdigheid: rust       ",
    .simultaneityMoving = "Gelijktijdigheid: beweging   ",
    .movingSeenAtRestColor = palette::kLightGreen,
    .restSeenMovingColor = palette::kLightCyan,
};

}  // namespace orvelt
