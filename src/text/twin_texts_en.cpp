/*
 * Holds the English words of the twin-paradox item as one constant table: the titles, the captions
 * of both views, and the lines about the exchanged flashes. The captions are finished text, while
 * the flash lines carry named slots in braces for values worked out elsewhere.
 */
#include "text/twin_texts.h"

namespace orvelt {

// Trailing blanks let a caption wipe the one it replaces: "veloc." is cut short so that the
// departure line, 61 characters and a blank, stays within 62 columns. A slot is known by its name,
// so a translation may move it but not rename it. {homeAged} stands in two lines and needs the
// same value in both: at v = 0.6 the factor is 0.8, and 135 at home gives "traveller aged 108 =
// 0.8 x 135".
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
    .echoFlashes = "Flashes every P = {P} of own time",
    .echoTravellerGets = "traveller gets home's flashes:",
    .echoOut = " out:  every kP = {outInterval}: {outCount} ({outFormula})",
    .echoBack = " back: every P/k = {backInterval}: {backCount} ({backFormula})",
    .echoHomeGets = "home gets traveller's flashes:",
    .echoUntilTurnLight = " every kP till ct = {turnLight}: {beforeCount} ({beforeFormula})",
    .echoAfterTurnLight = " then every P/k: {afterCount} ({afterFormula})",
    .echoSent = "sent: home {homeSent}, traveller {travellerSent} ({sentFormula})",
    .echoHomeAged = "both agree: home aged {homeAged}",
    .echoTravellerAged = "traveller aged {travellerAged} = {factor} x {homeAged}",
    .echoLastFrame = "arrival ct = {arrival}, last frame {frame}",
};

}  // namespace orvelt
