/*
 * Supplies the English captions of the light-clock pictures as one constant table, together with
 * two caption colours that differ from those of the Dutch table.
 */
#include "text/lightclock_texts.h"

#include "platform/colors.h"

namespace orvelt {

// Trailing blanks bring both captions of a pair to one width, 29 characters, or 31 for the "seen"
// pair, so that either covers the other when printed from the same column.
const LightClockTexts lightClockTextsEn = {
    .symmetricAtRest = "Symm. light clock at rest    ",
    .symmetricMoving = "Symm. light clock in motion  ",
    .movingSeenAtRest = "Moving l.cl. as seen at rest   ",
    .restSeenMoving = "L.cl. at rest as seen in motion",
    .simultaneityAtRest = "Simultaneity: at rest        ",
    .simultaneityMoving = "Simultaneity: in motion      ",
    .movingSeenAtRestColor = palette::kCyan,
    .restSeenMovingColor = palette::kGreen,
};

}  // namespace orvelt
