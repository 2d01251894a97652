#include "text/twin_texts.h"

namespace orvelt {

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
    .echoOut = " heen: om de kP = {interval}: {count} ({formula})",
    .echoBack = " terug: om de P/k = {interval}: {count} ({formula})",
    .echoHomeGets = "thuis ontvangt flitsen van reiziger:",
    .echoUntilTurnLight = " om de kP tot ct = {turnLight}: {count} ({formula})",
    .echoAfterTurnLight = " dan om de P/k: {count} ({formula})",
    .echoSent = "verstuurd: thuis {home}, reiziger {traveller} ({formula})",
    .echoHomeAged = "beiden eens: thuis {aged} ouder",
    .echoTravellerAged = "reiziger {aged} ouder = {factor} x {home}",
    .echoLastFrame = "aankomst {arrival}, laatste beeld {frame}",
};

}  // namespace orvelt
