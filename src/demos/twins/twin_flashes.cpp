// The sonar story of the twins: each twin flashes at equal intervals P of its own time and counts
// the other's flashes. The traveller receives the home flashes every kP going out and every P/k
// coming back; the home twin receives the traveller's every kP until the light of the turn
// arrives, then every P/k. Both count the same ages: 2*turnCt at home, 2*turnCt/gamma travelling.
#include <algorithm>
#include <cmath>

#include "demos/twins/twin_journey.h"
#include "shell/echo_layer.h"
#include "text/catalogue.h"

namespace orvelt {

namespace {

// The home twin sends this many flashes over the journey, the last at the arrival: P is the
// journey's length in the home frame divided by it, the same P for both twins.
constexpr double kHomeFlashes = 10;
// A flash that meets the turn or the arrival exactly (as at v/c = 0.8, to single precision) is
// counted as received there.
constexpr double kSameEvent = 1e-4;

}  // namespace

void DrawTwinFlashes(const TwinJourney& journey) {
  const TwinTexts& texts = catalogue().twins;
  const double beta = journey.beta, b = std::fabs(beta), turnCt = journey.turnCt;
  const double arrival = 2 * turnCt;
  const double P = arrival / kHomeFlashes;
  const double k = EchoFactor(beta), gamma = 1 / std::sqrt(1 - beta * beta);
  const double travellerAged = arrival / gamma;
  // The traveller's position at home time ct.
  const auto travellerX = [&](double ct) { return ct <= turnCt ? beta * ct : beta * (arrival - ct); };

  // The home flashes, sent at ct = nP (none at the departure, one at the arrival), each caught by
  // the traveller on the way out (before the turn) or on the way back.
  const double outCaughtBefore = turnCt * (1 - b);  // a flash sent up to then meets the outbound leg
  int travellerGotOut = 0;
  for (int n = 1; n <= kHomeFlashes; ++n) {
    const double sent = n * P;
    const bool out = sent <= outCaughtBefore + kSameEvent;
    const double caught = out ? sent / (1 - b) : (sent + 2 * b * turnCt) / (1 + b);
    if (out) ++travellerGotOut;
    DrawLight(0, sent, travellerX(caught), caught);
  }
  const int travellerGotBack = static_cast<int>(kHomeFlashes) - travellerGotOut;
  // The traveller's flashes, at its own times mP, each on its way home.
  const double turnLight = turnCt * (1 + b);  // when the light of the turn reaches home
  int travellerSent = 0, homeGotBeforeTurnLight = 0;
  for (int m = 1; m * P <= travellerAged + kSameEvent; ++m) {
    const double ct = std::min(gamma * m * P, arrival), x = travellerX(ct);
    const double arrives = ct + std::fabs(x);
    ++travellerSent;
    if (!(arrives > turnLight + kSameEvent)) ++homeGotBeforeTurnLight;
    DrawLight(x, ct, 0, arrives);
  }
  MarkEvent(journey.turnX, turnCt);
  MarkEvent(0, turnLight);

  const int column = beta > 0 ? 1 : 42;
  int row = 3;
  const auto print = [&](std::string_view wording, std::initializer_list<EchoValue> values) {
    PrintEchoText(row++, column, FillWording(wording, values));
  };
  print(texts.echoFlashes, {{"P", P, 2}});
  print(kEchoFactorWording, {{"k", k, 3}, {"k2", k * k, 3}});
  print(texts.echoTravellerGets, {});
  print(texts.echoOut, {{"interval", k * P, 2}, {"count", double(travellerGotOut), 0},
                        {"formula", turnCt / gamma / (k * P), 2}});
  print(texts.echoBack, {{"interval", P / k, 2}, {"count", double(travellerGotBack), 0},
                         {"formula", turnCt / gamma / (P / k), 2}});
  print(texts.echoHomeGets, {});
  print(texts.echoUntilTurnLight, {{"turnLight", turnLight, 2}, {"count", double(homeGotBeforeTurnLight), 0},
                                   {"formula", turnLight / (k * P), 2}});
  print(texts.echoAfterTurnLight, {{"count", double(travellerSent - homeGotBeforeTurnLight), 0},
                                   {"formula", (arrival - turnLight) / (P / k), 2}});
  print(texts.echoSent, {{"home", kHomeFlashes, 0}, {"traveller", double(travellerSent), 0},
                         {"formula", travellerAged / P, 2}});
  print(texts.echoHomeAged, {{"aged", arrival, 2}});
  print(texts.echoTravellerAged, {{"aged", travellerAged, 2}, {"factor", 1 / gamma, 3}, {"home", arrival, 2}});
  // The return leg's frames stop half a unit before the arrival.
  print(texts.echoLastFrame, {{"arrival", arrival, 2}, {"frame", turnCt + std::floor(turnCt), 2}});
}

}  // namespace orvelt
