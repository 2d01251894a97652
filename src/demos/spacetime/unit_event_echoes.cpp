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

void DrawHyperbolaEchoes(double unit) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  int row = kFirstRow;
  PrintEchoText(row++, 1, FillWording(texts.echoHyperbola, {{"U", unit, 2}}));
  for (double v : kHyperbolaVelocities) {
    const UnitEcho e = EchoOfUnit(v, unit);
    DrawEcho(e);
    PrintEchoText(row++, 1, FillWording(texts.echoHyperbolaEvent, {{"v", v, 2}, {"t1", e.t1, 2}, {"t2", e.t2, 2},
                                                                    {"product", e.t1 * e.t2, 2}}));
  }
}

void DrawUnitEventEchoes(double velocity, double unit, std::string_view upright, std::string_view tilted) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  const UnitEcho e = EchoOfUnit(velocity, unit);
  const double k = EchoFactor(velocity);
  DrawEcho(e);
  int row = kFirstRow;
  PrintEchoText(row++, 1, FillWording(texts.echoUnitEvent, {{"tilted", 0, 0, tilted}, {"U", unit, 2}}));
  PrintEchoText(row++, 1, FillWording(kEchoFactorWording, {{"k", k, 3}, {"k2", k * k, 3}}));
  PrintEchoText(row++, 1, FillWording(texts.echoUprightTimes, {{"upright", 0, 0, upright}, {"t1", e.t1, 2},
                                                                {"t2", e.t2, 2}, {"product", e.t1 * e.t2, 2}}));
  // The tilted observer carries the event on its own time axis: its radar times are the upright
  // ones multiplied and divided by k, and their product is the same.
  const double own1 = e.t1 * k, own2 = e.t2 / k;
  PrintEchoText(row++, 1, FillWording(texts.echoTiltedTimes, {{"tilted", 0, 0, tilted}, {"t1", own1, 2},
                                                               {"t2", own2, 2}, {"product", own1 * own2, 2}}));
}

}  // namespace orvelt
