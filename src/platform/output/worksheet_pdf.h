#pragma once
// Lays out a handout of a run as PDF pages: a title block, each run of an item with its pictures
// in print colours, what to look at and the values, its questions, and the answer key last (or in
// a document of its own). The pages go to their file as they are done: the writer knows the whole
// run from its record, and is handed each picture as a second pass of the same keys shows it.
#include <cstdio>
#include <map>
#include <memory>
#include <string_view>

#include "platform/output/worksheet_record.h"
#include "platform/sheet_texts.h"

namespace orvelt {

enum class Paper { A4, Letter };

struct SheetHeader {
  std::string_view programName;
  std::string_view version;
};

class SheetLayout;
class DrawingListing;

// A picture as the sheet takes it: the pixels, and what was drawn to make them.
struct SheetPicture {
  Pixels pixels;
  SheetDrawing drawing;
};
struct PdfDocument;

class WorksheetWriter {
 public:
  // Begins the document on `out` with its first page, made from `record` (the run as a whole).
  // With `answersOut`, the answers go there and the sheet has none. Throws SheetWriteFailed.
  WorksheetWriter(std::FILE* out, std::FILE* answersOut, const WorksheetRecord& record, const SheetTexts& texts,
                  const SheetHeader& header, Paper paper);
  ~WorksheetWriter();
  WorksheetWriter(const WorksheetWriter&) = delete;
  WorksheetWriter& operator=(const WorksheetWriter&) = delete;

  // Each picture's drawing listed as text on `out` too, as it is laid out (worksheet_listing.h).
  void listDrawingTo(std::FILE* out);
  // A picture of the second pass (WorksheetRecord::PictureTap): laid out when its turn comes.
  void picture(long showing, const Pixels& pixels, const SheetDrawing& drawing);
  // Lays out what is left and ends the documents; throws SheetWriteFailed.
  void finish();

 private:
  void advance();
  void check();
  std::size_t firstShown() const;

  const SheetTexts& texts_;
  std::vector<SheetRun> runs_;
  std::FILE* answersOut_;
  SheetHeader header_;
  Paper paper_;
  std::unique_ptr<PdfDocument> document_;
  std::unique_ptr<SheetLayout> page_;
  std::FILE* listingOut_ = nullptr;
  std::unique_ptr<DrawingListing> listing_;
  std::size_t run_ = 0, screen_ = 0;  // the next screen to lay out
  bool runBegun_ = false;
  int number_ = 0;
  std::map<long, std::shared_ptr<const SheetPicture>> early_;  // pictures shown before their turn
};

// The whole sheet of a recorded run at once, its pictures taken from the record (which kept them,
// WorksheetRecord::keepPictures); for tests.
void writeWorksheetPdf(std::FILE* out, const WorksheetRecord& record, const SheetTexts& texts,
                       const SheetHeader& header, Paper paper);

}  // namespace orvelt
