#pragma once
// A column of text and pictures flowing down the pages of a PDF handout: wrapped lines in DejaVu,
// pictures in print colours at one scale on both axes with a check bar, lines to write on, each
// page numbered at its foot.
#include <cairo.h>

#include <string>
#include <vector>

#include "platform/drawing_record.h"
#include "platform/output/worksheet_fill.h"
#include "platform/output/worksheet_inks.h"
#include "platform/output/worksheet_listing.h"
#include "platform/screen.h"

namespace orvelt {

inline constexpr double kPointsPerMm = 72.0 / 25.4;
inline constexpr double kMargin = 15 * kPointsPerMm;
inline constexpr double kColumnWidth = 176 * kPointsPerMm;  // fits A4 and letter with their margins
// The faces the sheet is set in, from the Debian package fonts-dejavu-core.
enum class Face { Sans, SansBold, Mono };

struct PaperSize {
  double width, height;  // in points
};

class SheetLayout {
 public:
  SheetLayout(cairo_t* cr, PaperSize paper);
  ~SheetLayout();
  SheetLayout(const SheetLayout&) = delete;
  SheetLayout& operator=(const SheetLayout&) = delete;

  double room() const { return paper_.height - kMargin - y_; }
  // A new page, unless the present one is still empty.
  void newPage();
  // Makes sure `height` points fit on the page, else begins a new one.
  void ensure(double height);
  void space(double points) { y_ += points; }
  // Wrapped text at `size` points; a line break in `s` begins a new line.
  void text(const std::string& s, double size, bool bold = false, bool mono = false);
  double textHeight(const std::string& s, double size, bool bold = false, double width = kColumnWidth);
  // The screen in print colours at `millimetresPerUnit` on both axes of a window of
  // `pixelsPerUnitX` by `pixelsPerUnitY`, drawn without smoothing, a frame around it; under it
  // `scaleLine` and a check bar of kCheckBarMm with `barLabel`. Beside it, `lines` at `size`
  // points, the first in bold. Kept together on one page. Where `drawing` is complete, the
  // diagram is drawn from its steps, each ink in its legend's line style, and the legend under it.
  void pictureWithText(const Pixels& pixels, const SheetDrawing& drawing, const std::vector<LegendEntry>& legend,
                       double pixelsPerUnitX, double pixelsPerUnitY, double millimetresPerUnit,
                       const std::string& scaleLine, const std::string& barLabel,
                       const std::vector<std::string>& lines, double size);
  // A line to write on.
  void rule();
  // From now on each picture's drawing is listed in `listing` too (null: not listed).
  void listTo(DrawingListing* listing) { listing_ = listing; }
  // The page's number at its foot, then the page is done.
  void endPage();

 private:
  void font(double size, bool bold, bool mono);
  double advance(const std::string& s);
  std::vector<std::string> wrap(const std::string& s, double size, bool bold, bool mono, double width = kColumnWidth);
  void drawSteps(const Pixels& pixels, const SheetDrawing& drawing, const std::vector<LegendEntry>& legend,
                 double pixelWidth, double pixelHeight);
  void textAt(double x, double& y, const std::vector<std::string>& lines, double size, bool bold);

  cairo_t* cr_;
  PaperSize paper_;
  double left_;
  double y_ = kMargin;
  bool anything_ = false;
  int pages_ = 0;
  int pictures_ = 0;
  DrawingListing* listing_ = nullptr;
  cairo_font_face_t* faces_[3] = {};  // by Face; null where the file could not be loaded
};

}  // namespace orvelt
