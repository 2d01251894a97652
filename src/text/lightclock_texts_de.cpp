#include "text/lightclock_texts.h"

#include "platform/colors.h"

namespace orvelt {

// The captions' colours are the English edition's, the same as MutualClocksDemo gives them.
const LightClockTexts lightClockTextsDe = {
    .symmetricAtRest = "Symm. Lichtuhr in Ruhe       ",
    .symmetricMoving = "Symm. Lichtuhr in Bewegung   ",
    .movingSeenAtRest = "Bewegte Lichtuhr im Ruhesystem ",
    .restSeenMoving = "Ruhende Lichtuhr im bew. System",
    .simultaneityAtRest = "Gleichzeitigkeit: Ruhe       ",
    .simultaneityMoving = "Gleichzeitigkeit: Bewegung   ",
    .movingSeenAtRestColor = palette::kCyan,
    .restSeenMovingColor = palette::kGreen,
};

}  // namespace orvelt
