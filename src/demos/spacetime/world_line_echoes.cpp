// The sonar story on item 5's moving world line: the observer at rest (the ct axis) pings at equal
// intervals T; each ping is reflected by the moving point and comes back as an echo. While the
// point approaches the echoes come every T/k², once it recedes every k²T; one receding ping gives
// the point's radar time and distance, whose ratio is the velocity.
#include <algorithm>
#include <array>
#include <cmath>

#include "demos/spacetime/echo_layers.h"
#include "shell/echo_layer.h"
#include "shell/services.h"
#include "shell/moving_frame.h"
#include "text/catalogue.h"

namespace orvelt {

namespace {

// The pings' interval: the largest of these whose first receding ping (sent at T) comes back
// within the window (at k²T <= scale), so that one whole ping and echo of the receding point
// are always seen. Round values, so that the times read easily.
constexpr std::array<double, 5> kPingIntervals = {60, 40, 20, 10, 5};
// The moving world line is drawn from ct = -0.8*scale on: no echo before that.
constexpr double kWorldLineStart = -0.8;
// Echoes closer together than this many pixels are drawn one in n.
constexpr double kClosestEchoes = 3;

struct Ping {
  double sent, reflectedX, reflectedCt, back;
};

// The ping sent from x = 0 at ct = t1 to the world line x = beta*ct and its echo: before the
// passage at the origin the point comes nearer and the echo returns at t1/k², after it at k²t1.
Ping PingAt(double t1, double beta) {
  const double b = std::fabs(beta);
  const double ct = t1 < 0 ? t1 / (1 + b) : t1 / (1 - b);
  const double x = beta * ct;
  return {t1, x, ct, ct + std::fabs(x)};
}

}  // namespace

void DrawWorldLineEchoes(const VelocityFrame& frame) {
  const SpacetimeTexts& texts = catalogue().spacetime;
  const double beta = frame.beta, s = frame.scale;
  const double k = EchoFactor(beta), k2 = k * k;
  double T = kPingIntervals.back();
  for (double candidate : kPingIntervals)
    if (candidate * k2 <= s) {
      T = candidate;
      break;
    }
  // The approaching point's echoes are the densest: on the screen they must stand apart.
  const double pixelsPerUnit = std::fabs(screen().window().scaleY);
  const double comingGap = T / k2 * pixelsPerUnit;
  const int every = comingGap < kClosestEchoes ? static_cast<int>(std::ceil(kClosestEchoes / comingGap)) : 1;

  // The approaching pings whose reflection lies on the drawn world line and within the window,
  // back from the passage at the origin; then the receding ones whose echo comes back in view.
  const double earliest = std::max(-s, kWorldLineStart * s * (1 + std::fabs(beta)));
  for (int n = -every; n * T >= earliest; n -= every) {
    const Ping p = PingAt(n * T, beta);
    DrawLight(0, p.sent, p.reflectedX, p.reflectedCt);
    DrawLight(p.reflectedX, p.reflectedCt, 0, p.back);
  }
  for (int n = 1; n * T * k2 <= s; ++n) {
    const Ping p = PingAt(n * T, beta);
    DrawLight(0, p.sent, p.reflectedX, p.reflectedCt);
    DrawLight(p.reflectedX, p.reflectedCt, 0, p.back);
  }
  // The ping told in numbers: the first after the passage.
  const Ping told = PingAt(T, beta);
  MarkEvent(0, told.sent);
  MarkEvent(told.reflectedX, told.reflectedCt);
  MarkEvent(0, told.back);

  // The numbers stand in rows 3 to 13, in the upper quarter away from the moving world line.
  const int column = beta > 0 ? 1 : 43;
  const double time = (told.sent + told.back) / 2, distance = (told.back - told.sent) / 2;
  const std::string_view rows[] = {texts.echoPings,      texts.echoSent,   texts.echoBack,
                                   texts.echoRadarTime,  texts.echoRadarDistance, texts.echoRatio,
                                   kEchoFactorWording,   texts.echoComing, texts.echoGoing,
                                   texts.echoWorldLineStart, texts.echoDrawnEvery};
  static constexpr EchoSlot kSlots[] = {{"T", 2},    {"t1", 2}, {"t2", 2},     {"time", 2},   {"distance", 2},
                                        {"ratio", 3}, {"k", 3},  {"k2", 3},     {"coming", 2}, {"going", 2},
                                        {"start", 2}, {"n", 0}};
  const double values[] = {T,      told.sent, told.back, time, distance, distance / time, k, k2, T / k2, T * k2,
                           kWorldLineStart * s, static_cast<double>(every)};
  // The last row only where one ping in n is drawn.
  PrintEchoRows(3, column, std::span(rows).first(every > 1 ? 11 : 10), kSlots, values);
}

}  // namespace orvelt
