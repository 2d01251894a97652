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

  const std::string_view rows[] = {
      texts.echoFlashes,        kEchoFactorWording,       texts.echoTravellerGets, texts.echoOut,
      texts.echoBack,           texts.echoHomeGets,       texts.echoUntilTurnLight, texts.echoAfterTurnLight,
      texts.echoSent,           texts.echoHomeAged,       texts.echoTravellerAged,  texts.echoLastFrame};
  static constexpr EchoSlot kSlots[] = {
      {"P", 2},           {"k", 3},           {"k2", 3},          {"outInterval", 2},   {"outCount", 0},
      {"outFormula", 2},  {"backInterval", 2}, {"backCount", 0},   {"backFormula", 2},   {"turnLight", 2},
      {"beforeCount", 0}, {"beforeFormula", 2}, {"afterCount", 0}, {"afterFormula", 2},  {"homeSent", 0},
      {"travellerSent", 0}, {"sentFormula", 2}, {"homeAged", 2},   {"travellerAged", 2}, {"factor", 3},
      {"arrival", 2},     {"frame", 2}};
  const double values[] = {P,
                           k,
                           k * k,
                           k * P,
                           static_cast<double>(travellerGotOut),
                           turnCt / gamma / (k * P),
                           P / k,
                           static_cast<double>(travellerGotBack),
                           turnCt / gamma / (P / k),
                           turnLight,
                           static_cast<double>(homeGotBeforeTurnLight),
                           turnLight / (k * P),
                           static_cast<double>(travellerSent - homeGotBeforeTurnLight),
                           (arrival - turnLight) / (P / k),
                           kHomeFlashes,
                           static_cast<double>(travellerSent),
                           travellerAged / P,
                           arrival,
                           travellerAged,
                           1 / gamma,
                           arrival,
                           // The return leg's frames stop half a unit before the arrival.
                           turnCt + std::floor(turnCt)};
  PrintEchoRows(3, beta > 0 ? 1 : 42, rows, kSlots, values);
}

}  // namespace orvelt
