/*
 * Turns each drawing call into one line of plain text, appended to a single string that grows
 * until take() empties it. The public methods format their numbers, inks and styles through the
 * small helpers at the top, then pass the pieces to add(), which joins them and ends the line.
 * Lines stand in call order, so picture() has to come before the shapes that are measured from its
 * corner.
 */
#include "platform/output/worksheet_listing.h"

#include <cinttypes>
#include <cstdio>
#include <initializer_list>

namespace orvelt {

namespace {

// Hundredths of a point: far finer than a printer's dot, far coarser than rounding noise.
std::string n(double value) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f", value + 0.0);  // + 0.0: never "-0.00"
  std::string text = s;
  // Adding zero only clears an exact negative zero; a value such as -0.003 still rounds to
  // "-0.00", so the sign is cut here and both sides of zero list alike.
  if (text == "-0.00") text.erase(0, 1);
  return text;
}

std::string at(double x, double y) {
  std::string text = n(x);
  text.push_back(',');
  text.append(n(y));
  return text;
}

// Padded with zeros to 16 digits, so 255 gives 00000000000000ff and digests have one width.
std::string hex(std::uint64_t digest) {
  char s[24];
  std::snprintf(s, sizeof s, "%016" PRIx64, digest);
  return s;
}

// Backslashes are escaped as well as quotes, so a quote within the words can't be taken for the
// closing one.
std::string quoted(std::string_view text) {
  std::string q(1, '"');
  for (const char c : text) {
    if (c == '"' || c == '\\') q.push_back('\\');
    q.push_back(c);
  }
  q.push_back('"');
  return q;
}

// Ink 4, dashed, 1.5 points wide gives "red dashed 1.50".
std::string pen(int ink, LineStyle style, double width) {
  std::string text(inkName(ink));
  text.push_back(' ');
  text.append(styleName(style));
  text.push_back(' ');
  text.append(n(width));
  return text;
}

}  // namespace

std::string_view inkName(int ink) {
  static constexpr std::string_view kNames[] = {
      "paper", "blue",      "green",      "cyan",      "red",           "magenta", "brown",  "light-grey",
      "dark-grey", "light-blue", "light-green", "light-cyan", "light-red", "light-magenta", "yellow", "white"};
  // The mask keeps the index inside the sixteen names: 17 wraps round to "blue".
  return kNames[ink & 15];
}

std::string_view styleName(LineStyle style) {
  switch (style) {
    case LineStyle::Solid: return "solid";
    case LineStyle::Dashed: return "dashed";
    case LineStyle::LongDash: return "long-dash";
    case LineStyle::Dotted: return "dotted";
    case LineStyle::DashDot: return "dash-dot";
    case LineStyle::DashDotDot: return "dash-dot-dot";
    case LineStyle::SparseDots: return "sparse-dots";
    case LineStyle::LongDashDot: return "long-dash-dot";
    case LineStyle::DashDashDot: return "dash-dash-dot";
  }
  return "solid";
}

void DrawingListing::picture(int number, int page, double width, double height) {
  add({"picture ", std::to_string(number), " page ", std::to_string(page), " size ", at(width, height)});
}

void DrawingListing::pixels(std::uint64_t digest) { add({"pixels ", hex(digest)}); }

void DrawingListing::path(int ink, LineStyle style, double width, const Points& points) {
  std::string corners;
  for (const auto& [px, py] : points) {
    corners += ' ';
    corners += at(px, py);
  }
  // Each corner brings its own leading space, so no separator follows the pen.
  add({"path ", pen(ink, style, width), corners});
}

void DrawingListing::box(int ink, LineStyle style, double width, double bx, double by, double w, double h) {
  add({"box ", pen(ink, style, width), " ", at(bx, by), " ", at(w, h)});
}

void DrawingListing::filledBox(int ink, double bx, double by, double w, double h) {
  add({"filled-box ", inkName(ink), " ", at(bx, by), " ", at(w, h)});
}

void DrawingListing::circle(int ink, LineStyle style, double width, double cx, double cy, double rx, double ry) {
  add({"circle ", pen(ink, style, width), " ", at(cx, cy), " radii ", at(rx, ry)});
}

void DrawingListing::dot(int ink, double dx, double dy, double radius) {
  add({"dot ", inkName(ink), " ", at(dx, dy), " radius ", n(radius)});
}

void DrawingListing::cells(int row, int first, int end, std::uint64_t digest) {
  // `end` is exclusive but the listing shows the last column included: 3 and 7 print as "3-6".
  add({"cells row ", std::to_string(row), " columns ", std::to_string(first), "-", std::to_string(end - 1), " pixels ",
       hex(digest)});
}

void DrawingListing::words(std::string_view what, double wx, double wy, std::string_view text) {
  add({what, " ", at(wx, wy), " ", quoted(text)});
}

void DrawingListing::bar(double x1, double x2, double by, double millimetres) {
  add({"bar ", at(x1, by), " to ", at(x2, by), " (", n(millimetres), " mm)"});
}

void DrawingListing::legend(int ink, LineStyle style, double width, double lx, double ly, std::string_view text) {
  add({"legend ", pen(ink, style, width), " ", at(lx, ly), " ", quoted(text)});
}

// The parts are views, often of temporaries that live only until the calling statement ends, so
// they are copied here and must not be kept.
void DrawingListing::add(std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) text_.append(part);
  text_.push_back('\n');
}

}  // namespace orvelt
