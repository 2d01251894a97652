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
    .echoOwnTime = "Echo, in der Eigenzeit des Bewegten:",
    .echoSent = "Ping gesendet t1' = {t1}",
    .echoBack = "Echo zurück   t2' = {t2}",
    .echoRadarTime = "Radarzeit (t1'+t2')/2 = {time}",
    .echoRadarDistance = "Radarabstand (t2'-t1')/2 = {distance}",
    .echoEvent = "Ereignis:    x = {eventX}, ct = {eventCt}",
    .echoMidpoint = "Mitte:       x = {midX}, ct = {midCt}",
    .echoSlope = "Steigung = {slope} = v/c: gleichzeitig",
};

}  // namespace orvelt
