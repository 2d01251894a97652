#include "platform/output/worksheet_layout.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <memory>
#include <utility>

#include "platform/output/worksheet_colours.h"
#include "platform/output/worksheet_fill.h"
#include "platform/output/worksheet_scale.h"
#include "platform/headless/stop_request.h"

namespace orvelt {

namespace {

constexpr double kLineHeight = 1.35;                            // of the font size
constexpr double kGutter = 5 * kPointsPerMm;                    // between a picture and its words
constexpr double kSmall = 7.5;                                  // the scale line under a picture
constexpr double kBarLabelGap = 4;                              // between the check bar and its label
constexpr double kPageNumberSize = 8;

// The picture in print colours, one RGB word a pixel.
struct PrintPicture {
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
  explicit PrintPicture(const Pixels& pixels) {
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < kScreenWidth; ++x) row[x] = kPrintPalette[pixels[y * kScreenWidth + x] & 15];
    }
    cairo_surface_mark_dirty(surface.get());
  }
};

// Loaded by their paths, so that the sheet is set in the same faces on every machine and nothing
// asks fontconfig; where a file is missing, fontconfig finds the face by its name.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"};

cairo_font_face_t* LoadFace(const char* file) {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, (std::string(kFontFolder) + file).c_str(), 0, &face) != 0) return nullptr;
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  static const cairo_user_data_key_t key{};
  // The FreeType face lives as long as cairo keeps the font face.
  if (cairo_font_face_set_user_data(cairoFace, &key, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairoFace);
    FT_Done_Face(face);
    return nullptr;
  }
  return cairoFace;
}

}  // namespace

SheetLayout::SheetLayout(cairo_t* cr, PaperSize paper)
    : cr_(cr), paper_(paper), left_((paper.width - kColumnWidth) / 2) {
  for (int i = 0; i < 3; ++i) faces_[i] = LoadFace(kFontFiles[i]);
}

SheetLayout::~SheetLayout() {
  for (cairo_font_face_t* face : faces_)
    if (face) cairo_font_face_destroy(face);
}

void SheetLayout::newPage() {
  if (y_ == kMargin && !anything_) return;
  endPage();
  y_ = kMargin;
  anything_ = false;
}

void SheetLayout::ensure(double height) {
  if (height > room()) newPage();
}

void SheetLayout::endPage() {
  font(kPageNumberSize, false, false);
  const std::string number = std::to_string(++pages_);
  cairo_move_to(cr_, paper_.width / 2 - advance(number) / 2, paper_.height - kMargin / 2);
  cairo_show_text(cr_, number.c_str());
  cairo_show_page(cr_);
  // A long sheet takes seconds: a stop signal ends it between pages.
  stopIfRequested();
}

void SheetLayout::text(const std::string& s, double size, bool bold, bool mono) {
  for (const std::string& line : wrap(s, size, bold, mono)) {
    ensure(size * kLineHeight);
    font(size, bold, mono);
    cairo_move_to(cr_, left_, y_ + size);
    cairo_show_text(cr_, line.c_str());
    y_ += size * kLineHeight;
    anything_ = true;
  }
}

double SheetLayout::textHeight(const std::string& s, double size, bool bold, double width) {
  return static_cast<double>(wrap(s, size, bold, false, width).size()) * size * kLineHeight;
}

void SheetLayout::textAt(double x, double& y, const std::vector<std::string>& lines, double size, bool bold) {
  font(size, bold, false);
  for (const std::string& line : lines) {
    cairo_move_to(cr_, x, y + size);
    cairo_show_text(cr_, line.c_str());
    y += size * kLineHeight;
  }
}

namespace {

void setInk(cairo_t* cr, int ink) {
  const std::uint32_t rgb = kPrintPalette[ink & 15];
  cairo_set_source_rgb(cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
}

void setStyle(cairo_t* cr, LineStyle style) {
  const std::vector<double> dashes = dashesOf(style);
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
}

// A run of printed text cells of one row, as on the screen: the characters' pixels on paper.
std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> TextRun(const Pixels& pixels, int row, int first,
                                                                      int end) {
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, (end - first) * kCellWidth, kCellHeight), cairo_surface_destroy};
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < kCellHeight; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(data + y * stride);
    const int screenY = row * kCellHeight + y;
    for (int x = 0; x < (end - first) * kCellWidth; ++x)
      line[x] = kPrintPalette[pixels[screenY * kScreenWidth + first * kCellWidth + x] & 15];
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// A path drawn step by step on the screen's pixel grid goes in stairs: on paper it is drawn through
// the corners that lie farther than kStairs pixels off a straight line (Douglas and Peucker).
constexpr double kStairs = 0.75;

void keepCorners(const std::vector<std::pair<double, double>>& points, std::size_t from, std::size_t to,
                 std::vector<bool>& kept) {
  if (to <= from + 1) return;
  const auto [ax, ay] = points[from];
  const auto [bx, by] = points[to];
  const double length = std::hypot(bx - ax, by - ay);
  double farthest = -1;
  std::size_t corner = from;
  for (std::size_t i = from + 1; i < to; ++i) {
    const auto [px, py] = points[i];
    const double off = length > 0 ? std::fabs((bx - ax) * (ay - py) - (ax - px) * (by - ay)) / length
                                  : std::hypot(px - ax, py - ay);
    if (off > farthest) {
      farthest = off;
      corner = i;
    }
  }
  if (farthest <= kStairs) return;
  kept[corner] = true;
  keepCorners(points, from, corner, kept);
  keepCorners(points, corner, to, kept);
}

std::vector<std::pair<double, double>> straightened(const std::vector<std::pair<double, double>>& points) {
  if (points.size() <= 2) return points;
  std::vector<bool> kept(points.size(), false);
  kept.front() = kept.back() = true;
  keepCorners(points, 0, points.size() - 1, kept);
  std::vector<std::pair<double, double>> corners;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (kept[i]) corners.push_back(points[i]);
  return corners;
}

// FNV-1a over the print colours of a picture's pixels (or a run of its text cells).
std::uint64_t printDigest(const Pixels& pixels, int left, int top, int width, int height) {
  std::uint64_t h = 1469598103934665603ull;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) h = (h ^ kPrintPalette[pixels[y * kScreenWidth + x] & 15]) * 1099511628211ull;
  return h;
}

std::uint64_t cellsDigest(const Pixels& pixels, int row, int first, int end) {
  return printDigest(pixels, first * kCellWidth, row * kCellHeight, (end - first) * kCellWidth, kCellHeight);
}

}  // namespace

// Each step in order, in pixel coordinates through the picture's scale; the lines' widths and
// dashes in points, so that every picture prints them alike. A step in colour 0 is paper.
void SheetLayout::drawSteps(const Pixels& pixels, const SheetDrawing& drawing, const std::vector<LegendEntry>& legend,
                            double pixelWidth, double pixelHeight) {
  std::array<LineStyle, 16> styles{};
  std::array<double, 16> widths{};
  widths.fill(0.5);
  for (const LegendEntry& e : legend) {
    styles[e.ink & 15] = e.style;
    widths[e.ink & 15] = e.width;
  }
  cairo_save(cr_);
  cairo_rectangle(cr_, 0, 0, kScreenWidth * pixelWidth, kScreenHeight * pixelHeight);
  cairo_clip(cr_);
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_paint(cr_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  const auto at = [&](double x, double y) { return std::pair{(x + 0.5) * pixelWidth, (y + 0.5) * pixelHeight}; };
  const std::vector<DrawStep>& steps = drawing.steps;
  // A line drawn on from where an earlier one of the same ink ended (an animation's path, step by
  // step) joins it in one path, so that its dashes run on.
  constexpr std::size_t kNone = ~std::size_t{0};
  struct Link {
    std::size_t previous = kNone, next = kNone;
  };
  std::vector<Link> pathOf(steps.size());
  std::map<std::tuple<int, float, float>, std::size_t> openEnds;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const DrawStep& step = steps[i];
    // Nothing drawn before paper laid over the picture is drawn on after it.
    if (step.kind == DrawStep::Kind::FilledBox && step.color == 0) openEnds.clear();
    if (step.kind != DrawStep::Kind::Line || step.color == 0) continue;
    if (const auto end = openEnds.find({step.color, step.x1, step.y1}); end != openEnds.end()) {
      pathOf[i].previous = end->second;
      pathOf[end->second].next = i;
      openEnds.erase(end);
    }
    openEnds[{step.color, step.x2, step.y2}] = i;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const DrawStep& step = steps[i];
    const bool paper = step.color == 0;
    const LineStyle style = paper ? LineStyle::Solid : styles[step.color & 15];
    const double lineWidth = paper ? 1.2 : widths[step.color & 15];
    setInk(cr_, step.color);
    setStyle(cr_, style);
    cairo_set_line_width(cr_, lineWidth);
    const auto [x1, y1] = at(step.x1, step.y1);
    const auto [x2, y2] = at(step.x2, step.y2);
    switch (step.kind) {
      case DrawStep::Kind::Line: {
        // Drawn once, with the last of its path's steps.
        if (pathOf[i].next != kNone) break;
        std::vector<std::size_t> path{i};
        while (pathOf[path.back()].previous != kNone) path.push_back(pathOf[path.back()].previous);
        std::vector<std::pair<double, double>> corners{{steps[path.back()].x1, steps[path.back()].y1}};
        for (auto k = path.rbegin(); k != path.rend(); ++k) corners.emplace_back(steps[*k].x2, steps[*k].y2);
        const std::vector<std::pair<double, double>> kept = straightened(corners);
        DrawingListing::Points points;
        for (const auto& [kx, ky] : kept) points.push_back(at(kx, ky));
        cairo_move_to(cr_, points.front().first, points.front().second);
        for (std::size_t k = 1; k < points.size(); ++k) cairo_line_to(cr_, points[k].first, points[k].second);
        if (path.size() == 1 && x1 == x2 && y1 == y2) cairo_line_to(cr_, x2 + 0.01, y2);
        cairo_stroke(cr_);
        if (listing_) listing_->path(step.color, style, lineWidth, points);
        break;
      }
      case DrawStep::Kind::Box:
        cairo_rectangle(cr_, std::fmin(x1, x2), std::fmin(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
        cairo_stroke(cr_);
        if (listing_)
          listing_->box(step.color, style, lineWidth, std::fmin(x1, x2), std::fmin(y1, y2), std::fabs(x2 - x1),
                        std::fabs(y2 - y1));
        break;
      case DrawStep::Kind::FilledBox:
        cairo_rectangle(cr_, std::fmin(x1, x2) - pixelWidth / 2, std::fmin(y1, y2) - pixelHeight / 2,
                        std::fabs(x2 - x1) + pixelWidth, std::fabs(y2 - y1) + pixelHeight);
        cairo_fill(cr_);
        if (listing_)
          listing_->filledBox(step.color, std::fmin(x1, x2) - pixelWidth / 2, std::fmin(y1, y2) - pixelHeight / 2,
                              std::fabs(x2 - x1) + pixelWidth, std::fabs(y2 - y1) + pixelHeight);
        break;
      case DrawStep::Kind::Circle:
        // Round on the screen: its radius counts in pixels along x and along y alike.
        cairo_save(cr_);
        cairo_translate(cr_, x1, y1);
        cairo_scale(cr_, pixelWidth, pixelHeight);
        cairo_arc(cr_, 0, 0, std::fmax(step.x2, 0.5), 0, 2 * M_PI);
        cairo_restore(cr_);
        cairo_stroke(cr_);
        if (listing_)
          listing_->circle(step.color, style, lineWidth, x1, y1, std::fmax(step.x2, 0.5) * pixelWidth,
                           std::fmax(step.x2, 0.5) * pixelHeight);
        break;
      case DrawStep::Kind::Point:
        cairo_arc(cr_, x1, y1, paper ? 0.8 : 0.55, 0, 2 * M_PI);
        cairo_fill(cr_);
        if (listing_) listing_->dot(step.color, x1, y1, paper ? 0.8 : 0.55);
        break;
      case DrawStep::Kind::Gone: break;
    }
  }
  // The printed cells over the lines, as on the screen: their characters on paper.
  cairo_scale(cr_, pixelWidth, pixelHeight);
  for (int row = 0; row < kTextRows; ++row)
    for (int column = 0; column < kTextColumns;) {
      if (!drawing.textCells[row * kTextColumns + column]) {
        ++column;
        continue;
      }
      int end = column;
      while (end < kTextColumns && drawing.textCells[row * kTextColumns + end]) ++end;
      const auto run = TextRun(pixels, row, column, end);
      if (listing_) listing_->cells(row + 1, column + 1, end + 1, cellsDigest(pixels, row, column, end));
      cairo_set_source_surface(cr_, run.get(), column * kCellWidth, row * kCellHeight);
      cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
      cairo_rectangle(cr_, column * kCellWidth, row * kCellHeight, (end - column) * kCellWidth, kCellHeight);
      cairo_fill(cr_);
      column = end;
    }
  cairo_restore(cr_);
}

void SheetLayout::pictureWithText(const Pixels& pixels, const SheetDrawing& drawing,
                                  const std::vector<LegendEntry>& legend, double pixelsPerUnitX, double pixelsPerUnitY,
                                  double millimetresPerUnit, const std::string& scaleLine, const std::string& barLabel,
                                  const std::vector<std::string>& lines, double size) {
  // The same millimetres a unit along x and along ct: the pixel is printed as wide and as high as
  // its share of a unit on each axis.
  const double pixelWidth = millimetresPerUnit / pixelsPerUnitX * kPointsPerMm;
  const double pixelHeight = millimetresPerUnit / pixelsPerUnitY * kPointsPerMm;
  const double width = kScreenWidth * pixelWidth, height = kScreenHeight * pixelHeight;
  const double bar = kCheckBarMm * kPointsPerMm;
  const bool drawn = drawing.complete;
  // Under the picture and no wider: the scale line, then the bar with its label beside it, or
  // under it where the picture is too narrow for both.
  const std::vector<std::string> scaleLines = wrap(scaleLine, kSmall, false, false, width);
  font(kSmall, false, false);
  const bool labelBeside = bar + kBarLabelGap + advance(barLabel) <= width;
  const std::vector<std::string> labelLines =
      labelBeside ? std::vector<std::string>{} : wrap(barLabel, kSmall, false, false, width);
  const double under = 3 + static_cast<double>(scaleLines.size()) * kSmall * kLineHeight + 2 + 3 +
                       static_cast<double>(std::max<std::size_t>(labelLines.size(), 1)) * kSmall * kLineHeight;
  const double textLeft = left_ + width + kGutter, textWidth = kColumnWidth - width - kGutter;
  std::vector<std::vector<std::string>> wrapped;
  double textHeight = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    wrapped.push_back(wrap(lines[i], size, i == 0, false, textWidth));
    textHeight += static_cast<double>(wrapped.back().size()) * size * kLineHeight + 2;
  }
  // The legend: a sample of each ink's line and what it stands for, beside the picture under its
  // words where there is room, else in two columns under both.
  constexpr double kLegendLine = kSmall * 1.2, kSample = 10 * kPointsPerMm;
  const std::vector<LegendEntry> shownLegend = drawn ? legend : std::vector<LegendEntry>{};
  const auto wrapLegend = [&](double columnWidth) {
    std::vector<std::vector<std::string>> lines;
    for (const LegendEntry& entry : shownLegend) lines.push_back(wrap(entry.words, kSmall, false, false, columnWidth - kSample - 6));
    return lines;
  };
  const auto heightOf = [&](const std::vector<std::vector<std::string>>& lines, std::size_t from, std::size_t to) {
    double h = 0;
    for (std::size_t i = from; i < to; ++i) h += static_cast<double>(lines[i].size()) * kLegendLine;
    return h;
  };
  std::vector<std::vector<std::string>> legendLines = wrapLegend(textWidth);
  const double besideHeight = heightOf(legendLines, 0, legendLines.size());
  // Beside the picture itself, above its scale line and check bar (which may reach under the words).
  const bool beside = textHeight + 3 + besideHeight <= height;
  const std::size_t split = beside ? legendLines.size() : (legendLines.size() + 1) / 2;
  if (!beside) legendLines = wrapLegend(kColumnWidth / 2);
  const double legendHeight =
      shownLegend.empty() || beside
          ? 0
          : std::fmax(heightOf(legendLines, 0, split), heightOf(legendLines, split, legendLines.size())) + 3;
  ensure(std::fmax(height + under, textHeight) + legendHeight);
  const double top = y_;
  if (listing_) {
    listing_->picture(++pictures_, pages_ + 1, width, height);
    if (!drawn) listing_->pixels(printDigest(pixels, 0, 0, kScreenWidth, kScreenHeight));
  }

  if (drawn) {
    cairo_save(cr_);
    cairo_translate(cr_, left_, top);
    drawSteps(pixels, drawing, legend, pixelWidth, pixelHeight);
    cairo_restore(cr_);
  } else {
    PrintPicture print(pixels);
    cairo_save(cr_);
    cairo_translate(cr_, left_, top);
    cairo_scale(cr_, pixelWidth, pixelHeight);
    cairo_set_source_surface(cr_, print.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr_, 0, 0, kScreenWidth, kScreenHeight);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }
  // A thin frame just outside the picture shows where it ends on white paper.
  constexpr double frame = 0.4;
  cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
  cairo_set_line_width(cr_, frame);
  cairo_rectangle(cr_, left_ - frame / 2, top - frame / 2, width + frame, height + frame);
  cairo_stroke(cr_);
  cairo_set_source_rgb(cr_, 0, 0, 0);

  // The scale, and a bar of known length to check the print by.
  double y = top + height + 3;
  if (listing_)
    for (std::size_t i = 0; i < scaleLines.size(); ++i)
      listing_->words("scale", 0, y - top + kSmall + static_cast<double>(i) * kSmall * kLineHeight, scaleLines[i]);
  textAt(left_, y, scaleLines, kSmall, false);
  y += 2;
  if (listing_) listing_->bar(0, bar, y - top, kCheckBarMm);
  cairo_set_line_width(cr_, 0.8);
  cairo_move_to(cr_, left_, y);
  cairo_line_to(cr_, left_ + bar, y);
  for (const double x : {left_, left_ + bar}) {
    cairo_move_to(cr_, x, y - 2);
    cairo_line_to(cr_, x, y + 2);
  }
  cairo_stroke(cr_);
  double pictureBottom = y + 3 + kSmall * kLineHeight;
  if (labelBeside) {
    font(kSmall, false, false);
    cairo_move_to(cr_, left_ + bar + kBarLabelGap, y + kSmall / 3);
    cairo_show_text(cr_, barLabel.c_str());
    if (listing_) listing_->words("bar-label", bar + kBarLabelGap, y + kSmall / 3 - top, barLabel);
  } else {
    double ly = y + 3;
    if (listing_)
      for (std::size_t i = 0; i < labelLines.size(); ++i)
        listing_->words("bar-label", 0, ly - top + kSmall + static_cast<double>(i) * kSmall * kLineHeight, labelLines[i]);
    textAt(left_, ly, labelLines, kSmall, false);
    pictureBottom = ly;
  }

  double ty = top;
  for (std::size_t i = 0; i < wrapped.size(); ++i) {
    textAt(textLeft, ty, wrapped[i], size, i == 0);
    ty += 2;
  }
  double bottom = std::fmax(pictureBottom, ty);
  if (!shownLegend.empty()) {
    double ly = beside ? top + height - besideHeight : bottom + 1;
    const double firstLy = ly;
    for (std::size_t i = 0; i < shownLegend.size(); ++i) {
      const LegendEntry& entry = shownLegend[i];
      if (i == split) ly = firstLy;
      const double lx = beside ? textLeft : left_ + (i < split ? 0 : kColumnWidth / 2);
      cairo_save(cr_);
      setInk(cr_, entry.ink);
      setStyle(cr_, entry.style);
      cairo_set_line_width(cr_, std::fmax(entry.width, 0.9));
      cairo_move_to(cr_, lx, ly + kSmall * 0.6);
      cairo_line_to(cr_, lx + kSample, ly + kSmall * 0.6);
      cairo_stroke(cr_);
      cairo_restore(cr_);
      if (listing_) {
        std::string words;
        for (const std::string& line : legendLines[i]) words += (words.empty() ? "" : " ") + line;
        listing_->legend(entry.ink, entry.style, std::fmax(entry.width, 0.9), lx - left_, ly + kSmall * 0.6 - top, words);
      }
      for (const std::string& line : legendLines[i]) {
        double at = ly;
        textAt(lx + kSample + 3, at, {line}, kSmall, false);
        ly += kLegendLine;
      }
    }
    bottom += legendHeight;
  }
  y_ = bottom;
  anything_ = true;
}

void SheetLayout::rule() {
  cairo_set_source_rgb(cr_, 0.75, 0.75, 0.75);
  cairo_set_line_width(cr_, 0.4);
  cairo_move_to(cr_, left_, y_);
  cairo_line_to(cr_, left_ + kColumnWidth, y_);
  cairo_stroke(cr_);
  cairo_set_source_rgb(cr_, 0, 0, 0);
}

void SheetLayout::font(double size, bool bold, bool mono) {
  const Face face = mono ? Face::Mono : bold ? Face::SansBold : Face::Sans;
  if (cairo_font_face_t* loaded = faces_[static_cast<int>(face)])
    cairo_set_font_face(cr_, loaded);
  else
    cairo_select_font_face(cr_, mono ? "DejaVu Sans Mono" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
}

double SheetLayout::advance(const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  return e.x_advance;
}

// Greedy, word by word, within the picture's width; each word is measured once.
std::vector<std::string> SheetLayout::wrap(const std::string& s, double size, bool bold, bool mono, double width) {
  font(size, bold, mono);
  const double blankWidth = advance(" ");
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    const std::string paragraph = s.substr(start, end - start);
    std::string line;
    double lineWidth = 0;
    std::size_t at = 0;
    while (at < paragraph.size()) {
      std::size_t blank = paragraph.find(' ', at);
      if (blank == std::string::npos) blank = paragraph.size();
      const std::string word = paragraph.substr(at, blank - at);
      const double wordWidth = advance(word);
      if (!line.empty() && lineWidth + blankWidth + wordWidth > width) {
        lines.push_back(line);
        line = word;
        lineWidth = wordWidth;
      } else {
        lineWidth += (line.empty() ? 0 : blankWidth) + wordWidth;
        line = line.empty() ? word : line + " " + word;
      }
      at = blank + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace orvelt
