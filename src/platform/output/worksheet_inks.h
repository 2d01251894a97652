#pragma once
// Each ink of a printed diagram with a line style, so that a black-and-white print tells them
// apart: any two inks of one diagram whose lightness (CIE L*, D65) lies closer than
// kLightnessApart get different dash patterns, and light is always dashed. Which ink means what
// depends on the item; the legend under a picture names each.
#include <array>
#include <string>
#include <vector>

#include "platform/drawing_record.h"
#include "platform/sheet_texts.h"

namespace orvelt {

inline constexpr double kLightnessApart = 20;

enum class LineStyle { Solid, Dashed, LongDash, Dotted, DashDot, DashDotDot, SparseDots, LongDashDot, DashDashDot };

// The dash pattern in points: on, off, on, ...; empty for a solid line.
std::vector<double> dashesOf(LineStyle style);
bool isDashed(LineStyle style);  // light's styles: dashes alone

// CIE L* of a print colour 0xRRGGBB (sRGB, D65).
double lightnessOf(unsigned rgb);
// Whether `ink` stands for light in `item`'s diagrams.
bool isLightInk(int item, int ink);

// The width of `ink`'s lines in points.
double lineWidthOf(int item, int ink);
// The inks a drawing uses (colour 0, the paper, not among them), in palette order.
std::vector<int> inksOf(const SheetDrawing& drawing);
// A style for each ink of `drawing` (by palette index; inks not used are solid).
std::array<LineStyle, 16> stylesFor(int item, const SheetDrawing& drawing);

struct LegendEntry {
  int ink;
  LineStyle style;
  double width;  // in points
  std::string words;
};
// What each ink of the drawing is, with its style, as the legend under the picture shows it.
std::vector<LegendEntry> inkLegend(int item, const SheetDrawing& drawing, const SheetTexts& texts);

}  // namespace orvelt
