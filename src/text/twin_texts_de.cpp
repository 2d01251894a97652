#include "text/twin_texts.h"

namespace orvelt {

const TwinTexts twinTextsDe = {
    .title = "               Das Zwillingsparadoxon:",
    .homeStandpoint = "               Standpunkt des Daheimgebliebenen...",
    .travellerStandpoint = "               Standpunkt des Reisenden...",
    .homeGoingAway = "Hinreise: Bewegung mit Geschwindigkeit v                      ",
    .homeComingBack = "Rückreise: Bewegung mit Geschwindigkeit -v                    ",
    .homeArrived = "Angekommen...                                                 ",
    .departure = "Abreise: sofortige Beschleunigung Ruhe -> Bewegung mit v      ",
    .travellerGoingAway = "Hinreise: Bewegung mit Geschwindigkeit v                      ",
    .turningAbout = "Umkehr: sofortige Beschleunigung +v  ->  -v                  ",
    .travellerComingBack = "Rückreise: Bewegung mit Geschwindigkeit -v                    ",
    .arrival = "Ankunft: sofortige Beschleunigung Bewegung -v -> Ruhe         ",
    .lostHomeTime = "Eigenzeit des Daheimgebliebenen, für den Reisenden 'verloren'  ",
    .echoFlashes = "Blitze alle P = {P} Eigenzeit",
    .echoTravellerGets = "Reisender empfängt Blitze von zu Hause:",
    .echoOut = " hin:  alle kP = {outInterval}: {outCount} ({outFormula})",
    .echoBack = " zurück: alle P/k = {backInterval}: {backCount} ({backFormula})",
    .echoHomeGets = "zu Hause empfängt Blitze des Reisenden:",
    .echoUntilTurnLight = " alle kP bis ct = {turnLight}: {beforeCount} ({beforeFormula})",
    .echoAfterTurnLight = " dann alle P/k: {afterCount} ({afterFormula})",
    .echoSent = "gesendet: daheim {homeSent}, Reisender {travellerSent} ({sentFormula})",
    .echoHomeAged = "beide einig: zu Hause {homeAged} älter",
    .echoTravellerAged = "Reisender {travellerAged} älter = {factor} x {homeAged}",
    .echoLastFrame = "Ankunft ct = {arrival}, Endbild {frame}",
};

}  // namespace orvelt
