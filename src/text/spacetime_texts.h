#pragma once
// The texts of this item in each edition: the captions at row 1 of items 5 and 8, each padded
// with blanks so that it covers the caption shown before it.
#include <array>
#include <string_view>

namespace orvelt {

struct SpacetimeTexts {
  // World lines (item 5), one caption a stage.
  std::string_view worldLineRest;
  std::string_view worldLineMotion;
  std::string_view worldLinesLight;

  // The fabric pictures (item 8).
  std::string_view lightFabric;
  std::string_view restFabric;
  std::string_view restFabricEraser;  // blanks, as many as restFabric has characters
  std::string_view movingFabric;

  // The gauging of units, one caption a stage: the sweep, the units of both frames, the world
  // lines of x = 1 and x' = 1, then the two dilatations and contractions.
  std::array<std::string_view, 8> gauging;

  // Space-time on the rest frame's axes, then on the moving frame's.
  std::string_view canonisedRest;
  std::string_view canonisedMoving;

  // The echo layer of the moving point (key e at its wait), one wording a row; {name} stands for a
  // number. Each fits 38 columns once filled.
  std::string_view echoPings;          // the pings' interval T
  std::string_view echoSent;           // one ping's sent time t1
  std::string_view echoBack;           // its echo's time t2
  std::string_view echoRadarTime;      // (t1+t2)/2
  std::string_view echoRadarDistance;  // (t2-t1)/2
  std::string_view echoRatio;          // their ratio, the velocity
  std::string_view echoComing;         // the echoes' interval T/k² while the point approaches
  std::string_view echoGoing;          // and k²T once it recedes
  std::string_view echoWorldLineStart; // where the drawn world line starts (no echo before it)
  std::string_view echoDrawnEvery;     // where echoes stand too close: one ping in n drawn

  // The echo layer of the gauging and canonised screens of item 8: the unit events' echoes on the
  // upright time axis. {upright} and {tilted} name the axes; each fits 70 columns filled.
  std::string_view echoHyperbola;      // heading of the sweep's events on the hyperbola, unit U
  std::string_view echoHyperbolaEvent; // one event of velocity v: t1, t2 and their product
  std::string_view echoUnitEvent;      // heading: the unit event of the tilted time axis, unit U
  std::string_view echoUprightTimes;   // its radar times on the upright axis, U/k and Uk, product
  std::string_view echoTiltedTimes;    // the tilted observer's radar times of it: t1*k, t2/k
};

extern const SpacetimeTexts spacetimeTextsEn;
extern const SpacetimeTexts spacetimeTextsNl;
extern const SpacetimeTexts spacetimeTextsDe;

}  // namespace orvelt
