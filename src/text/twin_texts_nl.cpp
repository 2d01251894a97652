/*
 * Holds the Dutch words of the twin-paradox item as one constant table of views into string
 * literals. The captions are shown as they stand, blanks included, while the flash lines have
 * named slots in braces that match the English ones, so the same values can fill either edition.
 */
#include "text/twin_texts.h"

namespace orvelt {

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// without it would be private to its source file. The departure caption fills all 62 columns
// without a blank to spare, which is why "snelh." is shortened: a longer wording would stick out
// past the captions that follow it. The closing caption takes 63 and so covers any of them.
// Designated initialisers have to keep the order of the struct's members.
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
    .echoFlashes = "Flitsen om de P = {P} eigen tijd",
    .echoTravellerGets = "reiziger ontvangt flitsen van thuis:",
    .echoOut = " heen: om de kP = {outInterval}: {outCount} ({outFormula})",
    .echoBack = " terug: om de P/k = {backInterval}: {backCount} ({backFormula})",
    .echoHomeGets = "thuis ontvangt flitsen van reiziger:",
    .echoUntilTurnLight = " om de kP tot ct = {turnLight}: {beforeCount} ({beforeFormula})",
    .echoAfterTurnLight = " dan om de P/k: {afterCount} ({afterFormula})",
    .echoSent = "verstuurd: thuis {homeSent}, reiziger {travellerSent} ({sentFormula})",
    .echoHomeAged = "beiden eens: thuis {homeAged} ouder",
    .echoTravellerAged = "reiziger {travellerAged} ouder = {factor} x {homeAged}",
    .echoLastFrame = "aankomst {arrival}, laatste beeld {frame}",
};

}  // namespace orvelt
