#pragma once
// The texts of this item in each edition.
#include <string_view>

namespace orvelt {

struct TwinTexts {
  // The title screen of each standpoint: rows 15 and 17.
  std::string_view title;                // "Twin paradox:", indented
  std::string_view homeStandpoint;       // the stay-at-home twin's standpoint
  std::string_view travellerStandpoint;  // the traveller's standpoint

  // Captions of the stay-at-home view, padded so that each covers the one before it.
  std::string_view homeGoingAway;
  std::string_view homeComingBack;
  std::string_view homeArrived;

  // Captions of the traveller's view.
  std::string_view departure;
  std::string_view travellerGoingAway;
  std::string_view turningAbout;
  std::string_view travellerComingBack;
  std::string_view arrival;
  std::string_view lostHomeTime;  // the closing caption, in the colour of the skipped stretch

  // The echo layer at the arrival of each standpoint (key e at its wait): each twin flashes at
  // equal intervals P of its own time. One wording a row, {name} a number, {count} a whole number
  // received and {formula} the formula's value; each fits 39 columns filled.
  std::string_view echoFlashes;          // the interval P
  std::string_view echoTravellerGets;    // heading: the home twin's flashes at the traveller
  std::string_view echoOut;              // going out: every kP, how many
  std::string_view echoBack;             // coming back: every P/k, how many
  std::string_view echoHomeGets;         // heading: the traveller's flashes at home
  std::string_view echoUntilTurnLight;   // every kP until the light of the turn arrives, how many
  std::string_view echoAfterTurnLight;   // then every P/k, how many
  std::string_view echoSent;             // the flashes each twin sent
  std::string_view echoHomeAged;         // both agree: the home twin aged 2*turnCt
  std::string_view echoTravellerAged;    // and the traveller 2*turnCt*sqrt(1 - beta^2)
  std::string_view echoLastFrame;        // the arrival's time and the last frame's, both named
};

extern const TwinTexts twinTextsEn;
extern const TwinTexts twinTextsNl;
extern const TwinTexts twinTextsDe;

}  // namespace orvelt
