/*
 * Fills the Dutch edition's captions, colours and echo panel lines. The words around the braces
 * are translated, the names inside them are not, since they mark where values go.
 */
#include "text/lightclock_texts.h"

#include "platform/colors.h"

namespace orvelt {

// All six captions are 29 columns wide, blanks included, so a reworded one needs its padding
// recounted. The two colours differ from the English edition's cyan and green.
const LightClockTexts lightClockTextsNl = {
    .symmetricAtRest = "Symm. lichtklok in rust      ",
    .symmetricMoving = "Symm. lichtklok bewegend     ",
    .movingSeenAtRest = "Lichtkl. bew. gezien dr. rust",
    .restSeenMoving = "Lichtkl. rust gezien dr. bew.",
    .simultaneityAtRest = "Gelijktijdigheid: rust       ",
    .simultaneityMoving = "Gelijktijdigheid: beweging   ",
    .movingSeenAtRestColor = palette::kLightGreen,
    .restSeenMovingColor = palette::kLightCyan,
    .echoOwnTime = "Echo, in eigen tijd van de bewegende:",
    .echoSent = "ping weg      t1' = {t1}",
    .echoBack = "echo terug    t2' = {t2}",
    .echoRadarTime = "radartijd (t1'+t2')/2 = {time}",
    .echoRadarDistance = "radarafstand (t2'-t1')/2 = {distance}",
    .echoEvent = "gebeurtenis: x = {eventX}, ct = {eventCt}",
    .echoMidpoint = "midden:      x = {midX}, ct = {midCt}",
    .echoSlope = "helling = {slope} = v/c: gelijktijdig",
};

}  // namespace orvelt
