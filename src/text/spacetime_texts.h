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
};

extern const SpacetimeTexts spacetimeTextsEn;
extern const SpacetimeTexts spacetimeTextsNl;
extern const SpacetimeTexts spacetimeTextsDe;

}  // namespace orvelt
