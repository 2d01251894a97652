/*
 * Chooses how each ink of a diagram is drawn and explained. inksOf() gathers the inks in use,
 * stylesFor() orders them by the lightness of their print colours and gives out dash patterns, and
 * inkLegend() joins style, width and words into entries. SheetLayout::drawSteps() reads its styles
 * and widths from such entries, so a change here alters the picture as well as its legend.
 */
#include "platform/output/worksheet_inks.h"

#include <algorithm>
#include <cmath>

#include "platform/colors.h"
#include "platform/output/worksheet_colours.h"

namespace orvelt {

std::vector<double> dashesOf(LineStyle style) {
  switch (style) {
    case LineStyle::Solid: return {};
    case LineStyle::Dashed: return {3.2, 1.8};
    case LineStyle::LongDash: return {6.5, 2.2};
    case LineStyle::Dotted: return {0.7, 1.3};
    case LineStyle::DashDot: return {4, 1.4, 0.7, 1.4};
    case LineStyle::DashDotDot: return {4, 1.2, 0.7, 1.2, 0.7, 1.2};
    case LineStyle::SparseDots: return {0.7, 3.3};
    case LineStyle::LongDashDot: return {8, 1.6, 0.7, 1.6};
    case LineStyle::DashDashDot: return {2.4, 1.2, 2.4, 1.2, 0.7, 1.2};
  }
  return {};
}

// Must name the same styles as kLightStyles in stylesFor().
bool isDashed(LineStyle style) { return style == LineStyle::Dashed || style == LineStyle::LongDash; }

double lightnessOf(unsigned rgb) {
  // Undoes the sRGB curve, since the weights below hold only for linear light.
  const auto linear = [](unsigned channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double y = 0.2126 * linear(rgb >> 16 & 255) + 0.7152 * linear(rgb >> 8 & 255) + 0.0722 * linear(rgb & 255);
  // The cube root serves all but the darkest colours, which follow a straight line; black gives 0,
  // white 100 and 0x808080 about 54.
  return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

bool isLightInk(int item, int ink) {
  using namespace palette;
  // Light is yellow in the world lines, the light clocks, the clocks and the fabric; watching
  // draws its rays white and its light cone yellow.
  if (item == 9) return ink == kWhite || ink == kYellow;
  if (item >= 5 && item <= 8) return ink == kYellow;
  return false;
}

double lineWidthOf(int item, int ink) {
  // Item 10's skipped stretch lies on the home twin's world line: it is drawn broad over it.
  return item == 10 && ink == palette::kLightMagenta ? 2.2 : 0.5;
}

std::vector<int> inksOf(const SheetDrawing& drawing) {
  std::array<bool, 16> used{};
  for (const DrawStep& step : drawing.steps) used[step.color & 15] = true;
  std::vector<int> inks;
  for (int ink = 1; ink < 16; ++ink)
    if (used[ink]) inks.push_back(ink);
  return inks;
}

std::array<LineStyle, 16> stylesFor(int item, const SheetDrawing& drawing) {
  std::array<LineStyle, 16> styles{};
  std::vector<int> inks = inksOf(drawing);
  // Light first, then the others from dark to light: each takes the first style of its family
  // that no ink close in lightness has taken.
  std::stable_sort(inks.begin(), inks.end(), [item](int a, int b) {
    if (isLightInk(item, a) != isLightInk(item, b)) return isLightInk(item, a);
    return lightnessOf(kPrintPalette[a]) < lightnessOf(kPrintPalette[b]);
  });
  // The families share no style, so an ink that is not light never gets a light one. Two suffice
  // for light, as isLightInk() accepts at most two inks an item.
  static constexpr LineStyle kLightStyles[] = {LineStyle::Dashed, LineStyle::LongDash};
  static constexpr LineStyle kOtherStyles[] = {LineStyle::Solid,       LineStyle::Dotted,      LineStyle::DashDot,
                                               LineStyle::DashDotDot,  LineStyle::LongDashDot, LineStyle::DashDashDot,
                                               LineStyle::SparseDots};
  std::vector<int> placed;
  for (const int ink : inks) {
    const bool light = isLightInk(item, ink);
    const LineStyle* family = light ? kLightStyles : kOtherStyles;
    const std::size_t count = light ? std::size(kLightStyles) : std::size(kOtherStyles);
    LineStyle chosen = family[0];
    // Take inks 1, 4 and 2 where none is light: their lightness is about 20, 35 and 44. Ink 1 gets
    // Solid; ink 4 is only 15 away and gets Dotted; ink 2 is 24 from ink 1, so Solid is free
    // again.
    for (std::size_t s = 0; s < count; ++s) {
      const bool taken = std::any_of(placed.begin(), placed.end(), [&](int other) {
        return styles[other] == family[s] &&
               std::fabs(lightnessOf(kPrintPalette[other]) - lightnessOf(kPrintPalette[ink])) < kLightnessApart;
      });
      if (!taken) {
        chosen = family[s];
        break;
      }
    }
    styles[ink] = chosen;
    placed.push_back(ink);
  }
  return styles;
}

std::vector<LegendEntry> inkLegend(int item, const SheetDrawing& drawing, const SheetTexts& texts) {
  std::vector<LegendEntry> legend;
  // The layout prints an incomplete drawing as pixels, with no styled lines to explain.
  if (!drawing.complete) return legend;
  const std::array<LineStyle, 16> styles = stylesFor(item, drawing);
  for (const int ink : inksOf(drawing)) {
    std::string words;
    for (const SheetInkTexts& t : texts.inks)
      if (t.item == item && t.ink == ink) words = std::string(t.what);
    // An ink the texts do not name gets the common words for light, or else no entry.
    if (words.empty() && isLightInk(item, ink)) words = std::string(texts.lightInk);
    if (words.empty()) continue;
    legend.push_back({ink, styles[ink], lineWidthOf(item, ink), std::move(words)});
  }
  return legend;
}

}  // namespace orvelt
