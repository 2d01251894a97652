#pragma once
// What the echo layers of items 5, 6, 8 and 10 share: the radar approach's factor k, light
// signals drawn as light from event to event, the events marked, and the numbers filled into the
// edition's wordings and printed in free rows of the text grid. A layer is drawn at a wait for the
// space bar (WaitForSpace) and taken off again by restoring the screen it was drawn over.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/colors.h"

namespace orvelt {

inline constexpr int kEchoLightColor = palette::kYellow;
inline constexpr int kEchoEventColor = palette::kWhite;
inline constexpr int kEchoTextColor = palette::kYellow;
// The radius, in world x units, of the circle that marks an event of the layer.
inline constexpr float kEchoEventRadius = 2;

// The line of the factor k and its square, the same in every edition.
inline constexpr std::string_view kEchoFactorWording = "k = {k}   k² = {k2}";

// The factor k = sqrt((1 + |beta|)/(1 - |beta|)): the Doppler ratio, by which the interval of
// arriving signals grows while two observers separate (and shrinks while they approach).
double EchoFactor(double beta);

// A light signal from the event (x1, y1) to the event (x2, y2) of the current window.
void DrawLight(double x1, double y1, double x2, double y2);
void MarkEvent(double x, double y);

// One value for a wording: its {name} in the wording, the number, and its decimals; or, where
// `text` is given, that text (an axis's name).
struct EchoValue {
  std::string_view name;
  double value;
  int decimals;
  std::string_view text = {};
};
// `wording` with each {name} replaced by its value, a number written with a point and the given
// decimals; a name without a value stays as it is.
std::string FillWording(std::string_view wording, std::initializer_list<EchoValue> values);
// Prints at row and column in the layer's colour and leaves the cursor where the text ends: row 30
// does not scroll.
void PrintEchoText(int row, int column, std::string_view text);

}  // namespace orvelt
