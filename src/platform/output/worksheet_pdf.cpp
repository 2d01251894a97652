#include "platform/output/worksheet_pdf.h"

#include <cairo-pdf.h>
#include <malloc.h>

#include <cerrno>
#include <cctype>
#include <cmath>
#include <optional>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/output/worksheet_file.h"
#include "platform/output/worksheet_fill.h"
#include "platform/output/worksheet_inks.h"
#include "platform/output/worksheet_layout.h"
#include "platform/output/worksheet_scale.h"
#include "platform/output/worksheet_trails.h"

namespace orvelt {

namespace {

constexpr double kBody = 10, kHeading = 13, kTitle = 18, kEssay = 9.2, kSide = 8.5;
constexpr int kAnswerLines = 5;                        // lines to write on under each question
constexpr double kAnswerLineGap = 7.5 * kPointsPerMm;

PaperSize sizeOf(Paper paper) {
  return paper == Paper::A4 ? PaperSize{210 * kPointsPerMm, 297 * kPointsPerMm} : PaperSize{612, 792};
}

}  // namespace

// One PDF on its way to a file: the first failed write keeps errno's reason.
struct PdfDocument {
  std::FILE* out;
  int error = 0;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr{nullptr, cairo_destroy};

  static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
    auto* self = static_cast<PdfDocument*>(closure);
    if (self->error != 0) return CAIRO_STATUS_WRITE_ERROR;
    errno = 0;
    if (std::fwrite(data, 1, length, self->out) == length) return CAIRO_STATUS_SUCCESS;
    self->error = errno != 0 ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
  }

  PdfDocument(std::FILE* file, PaperSize size, std::string_view title) : out(file) {
    surface.reset(cairo_pdf_surface_create_for_stream(write, this, size.width, size.height));
    // The same run makes the same bytes: no clock time in the document.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, std::string(title).c_str());
    cr.reset(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
  }

  // Throws SheetWriteFailed at the first failure, in errno's words or else cairo's.
  void check() const {
    if (error != 0) throw SheetWriteFailed(std::strerror(error));
    cairo_status_t status = cairo_status(cr.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) throw SheetWriteFailed(cairo_status_to_string(status));
  }

  void finish() {
    check();
    cr.reset();
    cairo_surface_finish(surface.get());
    if (error != 0) throw SheetWriteFailed(std::strerror(error));
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
      throw SheetWriteFailed(cairo_status_to_string(status));
  }
};

namespace {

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

// Each input as taken, or as typed and refused; one never asked is left out.
std::string inputsLine(const SheetTexts& texts, const SheetRun& run) {
  const SheetItemTexts* item = itemTexts(texts, run.item);
  if (!item) return {};
  std::vector<std::string> parts;
  for (std::string_view input : item->inputs) {
    if (fillsFrom(input, run.inputs)) parts.push_back(fillValues(input, run.inputs, texts.decimalMark));
    else if (fillsFrom(input, run.refused))
      parts.push_back(fillWords(texts.refused, {fillValues(input, run.refused, texts.decimalMark)}));
  }
  if (run.leftAtPrompt) parts.emplace_back(texts.leftAtPrompt);
  std::string line;
  for (const std::string& part : parts) line += (line.empty() ? "" : std::string(texts.inputSeparator)) + part;
  return line;
}

std::string runLine(const SheetTexts& texts, std::string_view wording, const SheetRun& run) {
  const SheetItemTexts* item = itemTexts(texts, run.item);
  return fillWords(wording, {std::to_string(run.item), item ? std::string(item->title) : std::string(),
                             inputsLine(texts, run)});
}

// The questions of the screens a run showed, in their order: the predictions, or the others with
// the item's extension after them.
const SheetEchoTexts* echoTexts(const SheetTexts& texts, int item) {
  for (const SheetEchoTexts& t : texts.echoes)
    if (t.item == item) return &t;
  return nullptr;
}

std::vector<const SheetQuestion*> questionsOf(const SheetRun& run, const SheetTexts& texts, bool predictions,
                                              bool extension = true) {
  std::vector<const SheetQuestion*> asked;
  bool echo = false;
  for (const SheetScreen& shown : run.screens) {
    echo = echo || shown.echo;
    if (const SheetScreenTexts* words = screenTexts(texts, shown.name))
      for (const SheetQuestion& q : words->questions)
        if (q.predict == predictions) asked.push_back(&q);
  }
  // A screen shown with the echo layer: the layer's questions, once for the run.
  if (const SheetEchoTexts* words = echo ? echoTexts(texts, run.item) : nullptr)
    for (const SheetQuestion& q : words->questions)
      if (q.predict == predictions) asked.push_back(&q);
  const SheetItemTexts* item = itemTexts(texts, run.item);
  if (!predictions && extension && !asked.empty() && item && !item->extension.question.empty())
    asked.push_back(&item->extension);
  return asked;
}

// Whether run `r` is the last of the item's runs in a row (item 7's two parts are two runs): the
// item's extension comes once, after it.
bool endsItsItem(const std::vector<SheetRun>& runs, std::size_t r) {
  for (std::size_t next = r + 1; next < runs.size(); ++next)
    if (!runs[next].screens.empty()) return runs[next].item != runs[r].item;
  return true;
}

// A velocity to try next: well apart from the one run, with its sign.
double velocityToTry(double beta) {
  const double other = std::fabs(beta) < 0.6 ? 0.8 : 0.3;
  return beta < 0 ? -other : other;
}

// Everything a run's questions and answers may name, with the velocity to try and its gamma.
NamedValues questionValues(const SheetRun& run) {
  NamedValues values = valuesOfRun(run);
  if (const std::optional<double> beta = findValue(run.inputs, "beta")) {
    const double other = velocityToTry(*beta);
    values.emplace_back("try beta", other);
    values.emplace_back("try gamma", 1 / std::sqrt(1 - other * other));
  }
  return values;
}

// A question numbered, with lines to write the answer on.
void askQuestion(SheetLayout& page, const SheetQuestion& q, int number, const NamedValues& values,
                 const SheetTexts& texts) {
  const std::string line = std::to_string(number) + ". " + fillValues(q.question, values, texts.decimalMark);
  page.ensure(page.textHeight(line, kBody) + kAnswerLines * kAnswerLineGap + 4);
  page.text(line, kBody);
  for (int r = 1; r <= kAnswerLines; ++r) {
    page.space(kAnswerLineGap);
    page.rule();
  }
  page.space(6);
}

void titleBlock(SheetLayout& page, const WorksheetRecord& record, const std::vector<SheetRun>& runs,
                const SheetTexts& texts, const SheetHeader& header) {
  page.text(fillWords(texts.title, {std::string(header.programName), std::string(header.version)}), kTitle, true);
  page.space(6);
  page.text(std::string(texts.nameLine), kBody);
  page.space(8);
  page.text(std::string(texts.contents), kHeading, true);
  page.space(3);
  for (const SheetRun& run : runs) page.text(runLine(texts, texts.run, run), kBody);
  page.space(4);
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
  page.space(8);
  // Each item's goal, and what to predict before any picture is seen.
  bool headed = false;
  for (const SheetRun& run : runs) {
    if (run.screens.empty()) continue;
    const SheetItemTexts* item = itemTexts(texts, run.item);
    const std::vector<const SheetQuestion*> predictions = questionsOf(run, texts, true);
    if (predictions.empty() && (!item || item->goal.empty())) continue;
    if (!headed) {
      page.text(std::string(texts.predictions), kHeading, true);
      page.space(3);
      headed = true;
    }
    // The item's heading and goal stay with its first question.
    page.ensure(kHeading * 5 + (predictions.empty() ? 0 : kAnswerLines * kAnswerLineGap + 2 * kBody * 1.35));
    page.text(runLine(texts, texts.run, run), kBody, true);
    if (item && !item->goal.empty()) page.text(fillWords(texts.goal, {std::string(item->goal)}), kBody);
    page.space(4);
    const NamedValues values = questionValues(run);
    int n = 0;
    for (const SheetQuestion* q : predictions) askQuestion(page, *q, ++n, values, texts);
    page.space(4);
  }
}

void essayPage(SheetLayout& page, const SheetScreen& shown, int number, const SheetTexts& texts) {
  int lastRow = kTextRows;
  while (lastRow > 0 && shown.rows[lastRow - 1].empty()) --lastRow;
  const double height = kHeading * 1.35 + lastRow * kEssay * 1.35 + 10;
  page.ensure(height);
  page.text(fillWords(texts.page, {std::to_string(number)}), kHeading, true);
  page.space(3);
  for (int row = 0; row < lastRow; ++row) page.text(shown.rows[row].empty() ? " " : shown.rows[row], kEssay, false, true);
  page.space(10);
}

// A diagram with its words beside it; a screen that shows only a caption, its words alone.
void diagramScreen(SheetLayout& page, const SheetRun& run, const SheetScreen& shown, const SheetPicture* picture, int number,
                   const SheetTexts& texts) {
  NamedValues values = run.inputs;
  for (const auto& v : shown.values) values.push_back(v);
  std::vector<std::string> lines{fillWords(texts.screen, {std::to_string(number)})};
  if (const SheetScreenTexts* words = screenTexts(texts, shown.name)) {
    lines.push_back(fillValues(words->about, values, texts.decimalMark));
    for (std::string_view line : words->values) lines.push_back(fillValues(line, values, texts.decimalMark));
  }
  // With the echo layer: its formulas, then its numbers as the screen printed them, under the picture.
  std::vector<std::string> echo;
  if (shown.echo) {
    echo.emplace_back(texts.echoHeading);
    // The formulas once, at the run's first screen with the layer.
    bool first = true;
    for (const SheetScreen& earlier : run.screens) {
      if (&earlier == &shown) break;
      first = first && !earlier.echo;
    }
    if (const SheetEchoTexts* words = first ? echoTexts(texts, run.item) : nullptr)
      for (std::string_view line : words->formulas) echo.push_back(fillValues(line, values, texts.decimalMark));
  }
  const std::size_t echoRowsFrom = echo.size();
  for (std::string row : shown.echoRows) {
    // Written with the sheet's decimal mark, as its other numbers are.
    for (std::size_t at = 1; at + 1 < row.size(); ++at)
      if (row[at] == '.' && std::isdigit(static_cast<unsigned char>(row[at - 1])) &&
          std::isdigit(static_cast<unsigned char>(row[at + 1])))
        row[at] = texts.decimalMark;
    echo.push_back(std::move(row));
  }
  if (picture && shown.graphics) {
    const double mm = findValue(values, kMillimetresPerUnitName).value_or(1);
    SheetDrawing drawing = picture->drawing;
    if (drawing.complete) drawing.steps = joinLightTrails(run.item, drawing.steps);
    page.pictureWithText(picture->pixels, drawing, inkLegend(run.item, picture->drawing, texts), shown.pixelsPerUnitX, shown.pixelsPerUnitY, mm,
                         fillWords(texts.scaleLine, {formatDecimal(mm, mm < 1 ? 3 : 2, texts.decimalMark)}),
                         std::string(texts.barLabel), lines, kSide);
    if (!echo.empty()) page.space(4);
    // The block together, on the next page if it does not fit under the picture.
    double height = 0;
    for (std::size_t i = 0; i < echo.size(); ++i) height += page.textHeight(echo[i], kSide, i == 0) + 1;
    if (!echo.empty()) page.ensure(height);
    for (std::size_t i = 0; i < echo.size(); ++i) {
      page.text(echo[i], kSide, i == 0, i >= echoRowsFrom);
      page.space(i + 1 == echo.size() ? 0 : 1);
    }
  } else {
    lines.insert(lines.end(), echo.begin(), echo.end());
    double height = 0;
    for (const std::string& line : lines) height += page.textHeight(line, kSide) + 2;
    page.ensure(height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      page.text(lines[i], kSide, i == 0);
      page.space(2);
    }
  }
  page.space(8);
}

void questions(SheetLayout& page, const std::vector<SheetRun>& runs, std::size_t r, const SheetTexts& texts) {
  const SheetRun& run = runs[r];
  const std::vector<const SheetQuestion*> asked = questionsOf(run, texts, false, endsItsItem(runs, r));
  if (asked.empty()) return;
  const NamedValues values = questionValues(run);
  page.ensure(kHeading * 3 + kAnswerLines * kAnswerLineGap);
  page.text(std::string(texts.questions), kHeading, true);
  page.space(4);
  int n = static_cast<int>(questionsOf(run, texts, true).size());
  for (const SheetQuestion* q : asked) askQuestion(page, *q, ++n, values, texts);
}

bool anyQuestions(const std::vector<SheetRun>& runs, const SheetTexts& texts) {
  for (const SheetRun& run : runs)
    if (!questionsOf(run, texts, true).empty() || !questionsOf(run, texts, false).empty()) return true;
  return false;
}

// On a page of its own, headed for the teacher, and only when there are answers.
void answerKey(SheetLayout& page, const std::vector<SheetRun>& runs, const SheetTexts& texts, bool always = false) {
  if (!always && !anyQuestions(runs, texts)) return;
  page.newPage();
  page.text(std::string(texts.answers), kTitle, true);
  page.space(6);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const SheetRun& run = runs[r];
    std::vector<const SheetQuestion*> asked = questionsOf(run, texts, true);
    for (const SheetQuestion* q : questionsOf(run, texts, false, endsItsItem(runs, r))) asked.push_back(q);
    if (asked.empty()) continue;
    const NamedValues values = questionValues(run);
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

WorksheetWriter::WorksheetWriter(std::FILE* out, std::FILE* answersOut, const WorksheetRecord& record,
                                 const SheetTexts& texts, const SheetHeader& header, Paper paper)
    : texts_(texts), runs_(record.runs()), answersOut_(answersOut), header_(header), paper_(paper) {
  // Each picture passes through several buffers of about a megabyte; glibc would map and unmap
  // every one afresh, and the page faults would cost as much as compressing the picture.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  document_ = std::make_unique<PdfDocument>(out, sizeOf(paper), header.programName);
  page_ = std::make_unique<SheetLayout>(document_->cr.get(), sizeOf(paper));
  titleBlock(*page_, record, runs_, texts_, header_);
  advance();
}

WorksheetWriter::~WorksheetWriter() = default;

void WorksheetWriter::check() { document_->check(); }

std::size_t WorksheetWriter::firstShown() const {
  for (std::size_t r = 0; r < runs_.size(); ++r)
    if (!runs_[r].screens.empty()) return r;
  return runs_.size();
}

// Lays out the screens in their order as far as their pictures have come.
void WorksheetWriter::advance() {
  while (run_ < runs_.size()) {
    const SheetRun& run = runs_[run_];
    // A run that showed nothing (its input refused, or left at its prompt) is in the contents only.
    if (run.screens.empty()) {
      ++run_;
      continue;
    }
    if (!runBegun_) {
      // The first observations on a page of their own, after the predictions; each part after
      // that where the one before ends.
      if (run_ == firstShown()) page_->newPage();
      page_->ensure(kTitle * 3 + 60 * kPointsPerMm);
      page_->space(run_ == firstShown() ? 0 : 6);
      page_->text(runLine(texts_, texts_.run, run), kTitle, true);
      page_->space(8);
      runBegun_ = true;
      number_ = 0;
    }
    if (screen_ < run.screens.size()) {
      const SheetScreen& shown = run.screens[screen_];
      if (shown.essay) {
        essayPage(*page_, shown, ++number_, texts_);
      } else {
        const auto early = early_.find(shown.showing);
        if (early == early_.end()) return;
        diagramScreen(*page_, run, shown, early->second.get(), ++number_, texts_);
        early_.erase(early);
        if (listingOut_) {
          const std::string listed = listing_->take();
          std::fwrite(listed.data(), 1, listed.size(), listingOut_);
        }
      }
      ++screen_;
      check();
      continue;
    }
    questions(*page_, runs_, run_, texts_);
    ++run_;
    screen_ = 0;
    runBegun_ = false;
  }
}

void WorksheetWriter::listDrawingTo(std::FILE* out) {
  listingOut_ = out;
  if (!listing_) listing_ = std::make_unique<DrawingListing>();
  page_->listTo(out ? listing_.get() : nullptr);
}

void WorksheetWriter::picture(long showing, const Pixels& pixels, const SheetDrawing& drawing) {
  // Only the showings the sheet keeps: a screen shown again replaces its earlier showing.
  bool wanted = false;
  for (std::size_t r = run_; r < runs_.size() && !wanted; ++r)
    for (std::size_t s = r == run_ ? screen_ : 0; s < runs_[r].screens.size(); ++s)
      if (runs_[r].screens[s].showing == showing) {
        wanted = true;
        break;
      }
  if (!wanted) return;
  early_[showing] = std::make_shared<const SheetPicture>(SheetPicture{pixels, drawing});
  advance();
}

void WorksheetWriter::finish() {
  // A picture that never came (it cannot, with the same keys) leaves its screen out.
  while (run_ < runs_.size()) {
    advance();
    if (run_ < runs_.size()) ++screen_;
  }
  if (answersOut_) {
    page_->endPage();
    page_.reset();
    document_->finish();
    PdfDocument answers(answersOut_, sizeOf(paper_), header_.programName);
    {
      SheetLayout page(answers.cr.get(), sizeOf(paper_));
      answerKey(page, runs_, texts_, true);
      page.endPage();
    }
    try {
      answers.finish();
    } catch (const SheetWriteFailed& e) {
      throw SheetWriteFailed(e.what(), true);
    }
    return;
  }
  answerKey(*page_, runs_, texts_);
  page_->endPage();
  page_.reset();
  document_->finish();
}

void writeWorksheetPdf(std::FILE* out, const WorksheetRecord& record, const SheetTexts& texts,
                       const SheetHeader& header, Paper paper) {
  WorksheetWriter writer(out, nullptr, record, texts, header, paper);
  for (const SheetRun& run : record.runs())
    for (const SheetScreen& shown : run.screens)
      if (shown.pixels) writer.picture(shown.showing, *shown.pixels, shown.drawing ? *shown.drawing : SheetDrawing{});
  writer.finish();
}

}  // namespace orvelt
