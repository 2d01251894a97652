#pragma once
// What each picture of a sheet draws, as text: one line a path, box, circle, dot, run of printed
// cells, scale line, check bar and legend entry, in points from the picture's top left corner,
// each in its ink and line style. It says what the page shows without a PDF reader, and does not
// depend on the versions of cairo or the fonts (but for where a wrapped line of words breaks).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/output/worksheet_inks.h"

namespace orvelt {

class DrawingListing {
 public:
  using Points = std::vector<std::pair<double, double>>;
  // A new picture, `number` of the sheet, on `page`, `width` by `height` points. Every coordinate
  // after it counts from the picture's top left corner, in points, y downwards.
  void picture(int number, int page, double width, double height);
  // A picture printed from its pixels (a digest of its print colours), not drawn.
  void pixels(std::uint64_t digest);
  // Ink 0 is the paper: what an erasing step leaves.
  void path(int ink, LineStyle style, double width, const Points& points);
  void box(int ink, LineStyle style, double width, double x, double y, double w, double h);
  void filledBox(int ink, double x, double y, double w, double h);
  void circle(int ink, LineStyle style, double width, double x, double y, double rx, double ry);
  void dot(int ink, double x, double y, double radius);
  // A row's printed cells from `first` to `end` (columns from 1 up, `end` not among them), as the
  // screen's pixels: a digest of them.
  void cells(int row, int first, int end, std::uint64_t digest);
  // A line of words under or beside the picture, at its baseline's left end.
  void words(std::string_view what, double x, double y, std::string_view text);
  void bar(double x1, double x2, double y, double millimetres);
  void legend(int ink, LineStyle style, double width, double x, double y, std::string_view words);

  // The lines so far, and none after.
  std::string take() { return std::exchange(text_, {}); }

 private:
  void add(std::initializer_list<std::string_view> parts);
  std::string text_;
};

std::string_view inkName(int ink);
std::string_view styleName(LineStyle style);

}  // namespace orvelt
