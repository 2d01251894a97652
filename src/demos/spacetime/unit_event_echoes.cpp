// The sonar story of the gauging of units: the unit event of a moving observer's time axis is
// seen by the observer on the upright time axis through two light signals, sent at t1 = U/k and
// received at t2 = U*k. Their product is U², the same for every event on the calibration
// hyperbola: that is what makes the hyperbola the gauge of both frames' units.
#include <array>
#include <cmath>

#include "demos/spacetime/echo_layers.h"
#include "shell/echo_layer.h"
#include "text/catalogue.h"

namespace orvelt {

namespace {

// The velocities whose unit events the sweep's layer shows on the hyperbola: the observer at rest
// among them, and both signs.
constexpr std::array<double, 5> kHyperbolaVelocities = {-0.6, -0.3, 0, 0.3, 0.6};
// The rows of the text grid the numbers stand in: the lower half, below the unit events.
constexpr int kFirstRow = 19;

struct UnitEcho {
  double x, ct;    // the unit event of the time axis of velocity v
  double t1, t2;   // the light signals' times on the upright time axis
};

UnitEcho EchoOfUnit(double v, double unit) {
  const double gamma = 1 / std::sqrt(1 - v * v), k = EchoFactor(v);
  return {unit * gamma * v, unit * gamma, unit / k, unit * k};
}

void DrawEcho(const UnitEcho& e) {
  DrawLight(0, e.t1, e.x, e.ct);
  DrawLight(e.x, e.ct, 0, e.t2);
  MarkEvent(e.x, e.ct);
  MarkEvent(0, e.t1);
  MarkEvent(0, e.t2);
}

}  // namespace

void DrawHyperbolaEchoes(const float& unit) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  int row = kFirstRow;
  static constexpr EchoSlot kHeading[] = {{"U", 2}};
  const double heading[] = {unit};
  PrintEchoRows(row++, 1, std::span(&texts.echoHyperbola, 1), kHeading, heading);
  static constexpr EchoSlot kEvent[] = {{"v", 2}, {"t1", 2}, {"t2", 2}, {"product", 2}};
  for (double v : kHyperbolaVelocities) {
    const UnitEcho e = EchoOfUnit(v, unit);
    DrawEcho(e);
    const double values[] = {v, e.t1, e.t2, e.t1 * e.t2};
    PrintEchoRows(row++, 1, std::span(&texts.echoHyperbolaEvent, 1), kEvent, values);
  }
}

void DrawUnitEventEchoes(const UnitEventEchoes& echoes) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  const UnitEcho e = EchoOfUnit(echoes.velocity, echoes.unit);
  const double k = EchoFactor(echoes.velocity);
  DrawEcho(e);
  // The tilted observer carries the event on its own time axis: its radar times are the upright
  // ones multiplied and divided by k, and their product is the same.
  const double own1 = e.t1 * k, own2 = e.t2 / k;
  const std::string_view rows[] = {texts.echoUnitEvent, kEchoFactorWording, texts.echoUprightTimes,
                                   texts.echoTiltedTimes};
  static constexpr EchoSlot kSlots[] = {{"upright", kEchoWord}, {"tilted", kEchoWord}, {"U", 2},  {"k", 3},
                                        {"k2", 3},  {"t1", 2},   {"t2", 2},   {"product", 2}, {"own1", 2},
                                        {"own2", 2}, {"ownProduct", 2}};
  const double values[] = {0, 1, echoes.unit, k, k * k, e.t1, e.t2, e.t1 * e.t2, own1, own2, own1 * own2};
  const std::string_view words[] = {echoes.upright, echoes.tilted};
  PrintEchoRows(kFirstRow, 1, rows, kSlots, values, words);
}

}  // namespace orvelt
