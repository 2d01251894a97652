#pragma once
// What the echo layers of items 5, 6, 8 and 10 share: the radar approach's factor k, light
// signals drawn as light from event to event, the events marked, and the numbers filled into the
// edition's wordings and printed in free rows of the text grid. A layer is drawn at a wait for the
// space bar (WaitForSpace) and taken off again by restoring the screen it was drawn over.
#include <span>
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

// A number of the layer's wordings: its {name} and its decimals (0: a whole number). With
// kEchoWord for decimals, its value is the index of a word instead (an axis's name).
struct EchoSlot {
  std::string_view name;
  int decimals;
};
inline constexpr int kEchoWord = -1;
// Prints each wording on a row of its own, from `row` on, at `column`, in the layer's colour; each
// {name} is replaced by the value of the slot of that name (a number with a point and the slot's
// decimals; a name without a slot stays as it is). Row 30 does not scroll.
void PrintEchoRows(int row, int column, std::span<const std::string_view> wordings, std::span<const EchoSlot> slots,
                   std::span<const double> values, std::span<const std::string_view> words = {});

}  // namespace orvelt
