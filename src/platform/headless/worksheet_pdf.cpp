#include "platform/headless/worksheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/worksheet_colours.h"
#include "platform/headless/worksheet_fill.h"

namespace orvelt {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMargin = 20 * kPointsPerMm;
constexpr double kPixel = kMillimetresPerPixel * kPointsPerMm;  // one picture pixel on the paper
constexpr double kPictureWidth = kScreenWidth * kPixel;         // 160 mm
constexpr double kPictureHeight = kScreenHeight * kPixel;       // 120 mm
constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr double kBody = 10, kHeading = 13, kTitle = 18, kEssay = 9.2, kSmall = 8;
constexpr double kAnswerRoom = 28 * kPointsPerMm;  // blank space under each question

struct PaperSize {
  double width, height;
};
PaperSize sizeOf(Paper paper) {
  return paper == Paper::A4 ? PaperSize{210 * kPointsPerMm, 297 * kPointsPerMm} : PaperSize{612, 792};
}

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                 : CAIRO_STATUS_WRITE_ERROR;
}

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

// A column of text and pictures flowing down the pages.
class Layout {
 public:
  Layout(cairo_t* cr, PaperSize paper) : cr_(cr), paper_(paper), left_((paper.width - kPictureWidth) / 2) {
    y_ = kMargin;
  }

  double width() const { return kPictureWidth; }
  double room() const { return paper_.height - kMargin - y_; }

  void newPage() {
    if (y_ == kMargin && !anything_) return;
    endPage();
    y_ = kMargin;
    anything_ = false;
  }
  // The page's number at its foot, then the page is done.
  void endPage() {
    font(kSmall, false, kSans);
    const std::string number = std::to_string(++pages_);
    cairo_move_to(cr_, paper_.width / 2 - advance(number) / 2, paper_.height - kMargin / 2);
    cairo_show_text(cr_, number.c_str());
    cairo_show_page(cr_);
  }
  void ensure(double height) {
    if (height > room()) newPage();
  }
  void space(double points) { y_ += points; }

  // Wrapped text; returns nothing, moves down.
  void text(const std::string& s, double size, bool bold = false, const char* face = kSans) {
    for (const std::string& line : wrap(s, size, bold, face)) {
      ensure(size * 1.35);
      font(size, bold, face);
      cairo_move_to(cr_, left_, y_ + size);
      cairo_show_text(cr_, line.c_str());
      y_ += size * 1.35;
      anything_ = true;
    }
  }
  double textHeight(const std::string& s, double size, bool bold = false) {
    return static_cast<double>(wrap(s, size, bold, kSans).size()) * size * 1.35;
  }

  void picture(const Pixels& pixels) {
    PrintPicture print(pixels);
    cairo_save(cr_);
    cairo_translate(cr_, left_, y_);
    cairo_scale(cr_, kPixel, kPixel);
    cairo_set_source_surface(cr_, print.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr_, 0, 0, kScreenWidth, kScreenHeight);
    cairo_fill(cr_);
    cairo_restore(cr_);
    // A thin frame shows where the picture ends on white paper.
    cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr_, 0.4);
    cairo_rectangle(cr_, left_, y_, kPictureWidth, kPictureHeight);
    cairo_stroke(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    y_ += kPictureHeight;
    anything_ = true;
  }

  // A line to write on.
  void rule() {
    cairo_set_source_rgb(cr_, 0.75, 0.75, 0.75);
    cairo_set_line_width(cr_, 0.4);
    cairo_move_to(cr_, left_, y_);
    cairo_line_to(cr_, left_ + kPictureWidth, y_);
    cairo_stroke(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
  }

 private:
  void font(double size, bool bold, const char* face) {
    cairo_select_font_face(cr_, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
  }
  double advance(const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    return e.x_advance;
  }
  std::vector<std::string> wrap(const std::string& s, double size, bool bold, const char* face) {
    font(size, bold, face);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= s.size()) {
      std::size_t end = s.find('\n', start);
      if (end == std::string::npos) end = s.size();
      const std::string paragraph = s.substr(start, end - start);
      std::string line;
      std::size_t at = 0;
      while (at < paragraph.size()) {
        std::size_t blank = paragraph.find(' ', at);
        if (blank == std::string::npos) blank = paragraph.size();
        const std::string word = paragraph.substr(at, blank - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && advance(longer) > kPictureWidth) {
          lines.push_back(line);
          line = word;
        } else {
          line = longer;
        }
        at = blank + 1;
      }
      lines.push_back(line);
      start = end + 1;
    }
    return lines;
  }

  cairo_t* cr_;
  PaperSize paper_;
  double left_;
  double y_;
  bool anything_ = false;
  int pages_ = 0;
};

const SheetItemTexts* itemTexts(const SheetTexts& texts, int item) {
  for (const SheetItemTexts& t : texts.items)
    if (t.item == item) return &t;
  return nullptr;
}

const SheetScreenTexts* screenTexts(const SheetTexts& texts, const std::string& name) {
  for (const SheetScreenTexts& t : texts.screens)
    if (t.screen == name) return &t;
  return nullptr;
}

std::string inputsLine(const SheetTexts& texts, const SheetRun& run) {
  const SheetItemTexts* item = itemTexts(texts, run.item);
  return item ? fillValues(item->inputs, run.inputs, texts.decimalMark) : std::string();
}

std::string runLine(const SheetTexts& texts, std::string_view wording, const SheetRun& run) {
  const SheetItemTexts* item = itemTexts(texts, run.item);
  return fillWords(wording, {std::to_string(run.item), item ? std::string(item->title) : std::string(),
                             inputsLine(texts, run)});
}

void titleBlock(Layout& page, const WorksheetRecord& record, const std::vector<SheetRun>& runs,
                const SheetTexts& texts, const SheetHeader& header) {
  page.text(fillWords(texts.title, {std::string(header.programName), std::string(header.version)}), kTitle, true);
  page.space(8);
  page.text(std::string(texts.contents), kHeading, true);
  page.space(4);
  for (const SheetRun& run : runs) page.text(runLine(texts, texts.run, run), kBody);
  page.space(8);
  const SheetRun* last = record.lastRun();
  const SheetRun* lastItem = record.lastItemRun();
  // Where the key script ran out: in an item, or at the menu (or the exit question) after one.
  if (record.stoppedEarly() && last && last->item >= 1)
    page.text(fillWords(texts.stopped, {std::to_string(last->item), std::to_string(last->screens.size())}), kBody,
              true);
  else if (record.stoppedEarly())
    page.text(fillWords(texts.stoppedAtMenu, {lastItem ? std::to_string(lastItem->item) : "0"}), kBody, true);
  else
    page.text(std::string(texts.complete), kBody);
}

void essayPage(Layout& page, const SheetScreen& shown, int number, const SheetTexts& texts) {
  int lastRow = kTextRows;
  while (lastRow > 0 && shown.rows[lastRow - 1].empty()) --lastRow;
  const double height = kHeading * 1.35 + lastRow * kEssay * 1.35 + 10;
  page.ensure(height);
  page.text(fillWords(texts.page, {std::to_string(number)}), kHeading, true);
  page.space(3);
  for (int row = 0; row < lastRow; ++row) page.text(shown.rows[row].empty() ? " " : shown.rows[row], kEssay, false, kMono);
  page.space(10);
}

void diagramScreen(Layout& page, const SheetRun& run, const SheetScreen& shown, int number, const SheetTexts& texts) {
  NamedValues values = run.inputs;
  for (const auto& v : shown.values) values.push_back(v);
  std::vector<std::string> lines;
  const SheetScreenTexts* words = screenTexts(texts, shown.name);
  if (words) {
    lines.push_back(fillValues(words->about, values, texts.decimalMark));
    for (std::string_view line : words->values) lines.push_back(fillValues(line, values, texts.decimalMark));
  }
  // The picture and what is said of it stay together on one page when they fit.
  double height = kHeading * 1.35 + 4 + kPictureHeight + 6;
  for (const std::string& line : lines) height += page.textHeight(line, kBody) + 2;
  page.ensure(height);
  page.text(fillWords(texts.screen, {std::to_string(number)}), kHeading, true);
  page.space(4);
  page.picture(*shown.pixels);
  page.space(6);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    page.text(lines[i], kBody, false);
    page.space(i == 0 ? 4 : 1);
  }
  page.space(12);
}

// The questions of the screens a run showed, in their order.
std::vector<const SheetQuestion*> questionsOf(const SheetRun& run, const SheetTexts& texts) {
  std::vector<const SheetQuestion*> asked;
  for (const SheetScreen& shown : run.screens)
    if (const SheetScreenTexts* words = screenTexts(texts, shown.name))
      for (const SheetQuestion& q : words->questions) asked.push_back(&q);
  return asked;
}

void questions(Layout& page, const SheetRun& run, const SheetTexts& texts) {
  const std::vector<const SheetQuestion*> asked = questionsOf(run, texts);
  if (asked.empty()) return;
  const NamedValues values = valuesOfRun(run);
  page.ensure(kHeading * 3 + kAnswerRoom);
  page.text(std::string(texts.questions), kHeading, true);
  page.space(4);
  int n = 0;
  for (const SheetQuestion* q : asked) {
    const std::string line = std::to_string(++n) + ". " + fillValues(q->question, values, texts.decimalMark);
    page.ensure(page.textHeight(line, kBody) + kAnswerRoom);
    page.text(line, kBody);
    for (int r = 1; r <= 3; ++r) {
      page.space(kAnswerRoom / 3.5);
      page.rule();
    }
    page.space(kAnswerRoom / 3.5);
  }
}

void answerKey(Layout& page, const std::vector<SheetRun>& runs, const SheetTexts& texts) {
  page.newPage();
  page.text(std::string(texts.answers), kTitle, true);
  page.space(6);
  for (const SheetRun& run : runs) {
    const std::vector<const SheetQuestion*> asked = questionsOf(run, texts);
    if (asked.empty()) continue;
    const NamedValues values = valuesOfRun(run);
    page.ensure(kHeading * 4);
    page.text(runLine(texts, texts.answersOfRun, run), kHeading, true);
    page.space(3);
    int n = 0;
    for (const SheetQuestion* q : asked) {
      page.text(std::to_string(++n) + ". " + fillValues(q->answer, values, texts.decimalMark), kBody);
      page.space(3);
    }
    page.space(8);
  }
}

}  // namespace

void writeWorksheetPdf(std::FILE* out, const WorksheetRecord& record, const SheetTexts& texts,
                       const SheetHeader& header, Paper paper) {
  const PaperSize size = sizeOf(paper);
  // Each picture passes through several buffers of about a megabyte; glibc would map and unmap
  // every one afresh, and the page faults would cost as much as compressing the picture.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_pdf_surface_create_for_stream(writeToFile, out, size.width, size.height), cairo_surface_destroy);
  // The same run makes the same bytes: no clock time in the document.
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, std::string(header.programName).c_str());
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(cr.get(), 0, 0, 0);

  const std::vector<SheetRun> runs = record.runs();
  Layout page(cr.get(), size);
  titleBlock(page, record, runs, texts, header);
  for (const SheetRun& run : runs) {
    page.newPage();
    page.text(runLine(texts, texts.run, run), kTitle, true);
    page.space(8);
    int number = 0;
    for (const SheetScreen& shown : run.screens) {
      if (shown.essay) essayPage(page, shown, ++number, texts);
      else diagramScreen(page, run, shown, ++number, texts);
    }
    questions(page, run, texts);
  }
  answerKey(page, runs, texts);
  page.endPage();
  const cairo_status_t drawn = cairo_status(cr.get());
  cr.reset();
  cairo_surface_finish(surface.get());
  const cairo_status_t written = cairo_surface_status(surface.get());
  if (drawn != CAIRO_STATUS_SUCCESS || written != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : written));
}

}  // namespace orvelt
