/*
 * Composes the handout by driving one SheetLayout over a cairo PDF surface that streams its bytes
 * to the caller's file. The title block comes first, then each run on a new page with its screens
 * and questions, then the answer key. Wordings come from the texts, matched by item number or
 * screen name, and their blanks are filled from the run's values just before they are set. Each
 * block estimates its height and calls ensure before drawing, so that it is not split where a page
 * can hold it. Errors gather in cairo's status and are checked once, after the surface is
 * finished.
 */
#include "platform/headless/worksheet_pdf.h"

#include <cairo-pdf.h>
#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/worksheet_fill.h"
#include "platform/headless/worksheet_layout.h"

namespace orvelt {

namespace {

constexpr double kBody = 10, kHeading = 13, kTitle = 18, kEssay = 9.2;
constexpr double kAnswerRoom = 28 * kPointsPerMm;  // blank space under each question

PaperSize sizeOf(Paper paper) {
  // Letter is 8.5 by 11 inches, at 72 points an inch.
  return paper == Paper::A4 ? PaperSize{210 * kPointsPerMm, 297 * kPointsPerMm} : PaperSize{612, 792};
}

// A short write turns into a cairo error that stays with the surface and is found after the last
// page.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                 : CAIRO_STATUS_WRITE_ERROR;
}

// Null when the texts have no entry for the item; callers then leave its wording empty.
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

// Fills %1 with the item's number, %2 with its title and %3 with its inputs line, whose own blanks
// are filled first.
std::string runLine(const SheetTexts& texts, std::string_view wording, const SheetRun& run) {
  const SheetItemTexts* item = itemTexts(texts, run.item);
  return fillWords(wording, {std::to_string(run.item), item ? std::string(item->title) : std::string(),
                             inputsLine(texts, run)});
}

void titleBlock(SheetLayout& page, const WorksheetRecord& record, const std::vector<SheetRun>& runs,
                const SheetTexts& texts, const SheetHeader& header) {
  page.text(fillWords(texts.title, {std::string(header.programName), std::string(header.version)}), kTitle, true);
  page.space(8);
  page.text(std::string(texts.contents), kHeading, true);
  page.space(4);
  for (const SheetRun& run : runs) page.text(runLine(texts, texts.run, run), kBody);
  page.space(8);
  const SheetRun* last = record.lastRun();
  // The last run need not be an item, so the menu wording names the last one that was, or 0 if
  // there was none.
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

void essayPage(SheetLayout& page, const SheetScreen& shown, int number, const SheetTexts& texts) {
  // Empty rows at the end are dropped and those between text kept. With text down to the 20th row,
  // the height is 17.55 + 20 * 12.42 + 10, about 276 points.
  int lastRow = kTextRows;
  while (lastRow > 0 && shown.rows[lastRow - 1].empty()) --lastRow;
  const double height = kHeading * 1.35 + lastRow * kEssay * 1.35 + 10;
  page.ensure(height);
  page.text(fillWords(texts.page, {std::to_string(number)}), kHeading, true);
  page.space(3);
  for (int row = 0; row < lastRow; ++row) page.text(shown.rows[row].empty() ? " " : shown.rows[row], kEssay, false, true);
  page.space(10);
}

void diagramScreen(SheetLayout& page, const SheetRun& run, const SheetScreen& shown, int number, const SheetTexts& texts) {
  // Only the inputs and this screen's own values are offered here; questions and answers draw on
  // the whole run through valuesOfRun.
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
  // The 2 points a line cover the gaps set below, 4 after the first line and 1 after each later
  // one: three lines reserve 6 and have 5 between them. Heading and picture alone take about 368
  // of the 728 points on an A4 page, so no two diagrams share one.
  for (const std::string& line : lines) height += page.textHeight(line, kBody) + 2;
  page.ensure(height);
  page.text(fillWords(texts.screen, {std::to_string(number)}), kHeading, true);
  page.space(4);
  // A screen that is not an essay must carry its pixels.
  page.picture(*shown.pixels);
  page.space(6);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    page.text(lines[i], kBody, false);
    // The first line says what to look at, so it stands a little apart from the values after it.
    page.space(i == 0 ? 4 : 1);
  }
  page.space(12);
}

// The questions of the screens a run showed, in their order.
std::vector<const SheetQuestion*> questionsOf(const SheetRun& run, const SheetTexts& texts) {
  // The pointers lead into texts, which must outlive the list. A screen shown twice has its
  // questions listed twice.
  std::vector<const SheetQuestion*> asked;
  for (const SheetScreen& shown : run.screens)
    if (const SheetScreenTexts* words = screenTexts(texts, shown.name))
      for (const SheetQuestion& q : words->questions) asked.push_back(&q);
  return asked;
}

void questions(SheetLayout& page, const SheetRun& run, const SheetTexts& texts) {
  const std::vector<const SheetQuestion*> asked = questionsOf(run, texts);
  if (asked.empty()) return;
  const NamedValues values = valuesOfRun(run);
  // Keeps the heading with the first question: of the 118 points asked for, heading and gap take
  // about 22, and a question of one line needs 93.
  page.ensure(kHeading * 3 + kAnswerRoom);
  page.text(std::string(texts.questions), kHeading, true);
  page.space(4);
  int n = 0;
  for (const SheetQuestion* q : asked) {
    const std::string line = std::to_string(++n) + ". " + fillValues(q->question, values, texts.decimalMark);
    // rule() does not break pages, so the question and its answer lines are reserved together.
    page.ensure(page.textHeight(line, kBody) + kAnswerRoom);
    page.text(line, kBody);
    // The step is 28 / 3.5 = 8 mm, so the third line stands 24 mm below the question, within the
    // reserved 28; only the gap after it may reach further.
    for (int r = 1; r <= 3; ++r) {
      page.space(kAnswerRoom / 3.5);
      page.rule();
    }
    page.space(kAnswerRoom / 3.5);
  }
}

void answerKey(SheetLayout& page, const std::vector<SheetRun>& runs, const SheetTexts& texts) {
  page.newPage();
  page.text(std::string(texts.answers), kTitle, true);
  page.space(6);
  for (const SheetRun& run : runs) {
    const std::vector<const SheetQuestion*> asked = questionsOf(run, texts);
    // A run without questions gets no heading in the key.
    if (asked.empty()) continue;
    const NamedValues values = valuesOfRun(run);
    page.ensure(kHeading * 4);
    page.text(runLine(texts, texts.answersOfRun, run), kHeading, true);
    page.space(3);
    // Counts through the same questionsOf list as the question pages, starting again for each run,
    // so answer 3 belongs to that run's question 3.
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
  // Memory freed at the top of the heap is kept up to 128 MB for the next picture. Both settings
  // hold for the whole process from here on.
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  // cairo may call writeToFile at any time until the surface is finished, so the file must stay
  // open until then.
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_pdf_surface_create_for_stream(writeToFile, out, size.width, size.height), cairo_surface_destroy);
  // The same run makes the same bytes: no clock time in the document.
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, std::string(header.programName).c_str());
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(cr.get(), 0, 0, 0);

  const std::vector<SheetRun> runs = record.runs();
  SheetLayout page(cr.get(), size);
  titleBlock(page, record, runs, texts, header);
  for (const SheetRun& run : runs) {
    page.newPage();
    page.text(runLine(texts, texts.run, run), kTitle, true);
    page.space(8);
    // Essays and diagrams share one count, in the order they were shown.
    int number = 0;
    for (const SheetScreen& shown : run.screens) {
      if (shown.essay) essayPage(page, shown, ++number, texts);
      else diagramScreen(page, run, shown, ++number, texts);
    }
    questions(page, run, texts);
  }
  answerKey(page, runs, texts);
  // A page is otherwise ended only when the next one begins, so the last needs this call to get
  // its number and be put out.
  page.endPage();
  // Read while the context still exists, as drawing errors are kept there.
  const cairo_status_t drawn = cairo_status(cr.get());
  // The layout still holds this pointer, so nothing may be drawn after this; its destructor
  // touches only the font faces.
  cr.reset();
  // Finishing writes the rest of the PDF, so a full disk may show only in the status read after
  // it.
  cairo_surface_finish(surface.get());
  const cairo_status_t written = cairo_surface_status(surface.get());
  if (drawn != CAIRO_STATUS_SUCCESS || written != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : written));
}

}  // namespace orvelt
