/*
 * When the run ends, the finished record gives the writer its runs and texts, and the replay fills
 * a scratch record whose tap supplies the pictures, matched to the first pass by showing number.
 */
#include "platform/output/worksheet_output.h"

#include <utility>

#include "platform/output/sheet_writer_thread.h"
#include "platform/user_message.h"

namespace orvelt {

WorksheetOutput::WorksheetOutput(WorksheetFile& sheet, WorksheetFile* answers, WorksheetFile* drawing,
                                 Settings settings, Replay replay)
    : sheet_(sheet), answers_(answers), drawing_(drawing), settings_(settings), replay_(std::move(replay)) {}

void WorksheetOutput::runEnded(bool stoppedEarly, const Screen& screen) {
  record_.runEnded(stoppedEarly, screen);
  sheet_.write([&](std::FILE* out) {
    WorksheetWriter writer(out, answers_ ? answers_->stream() : nullptr, record_, *settings_.texts, settings_.header,
                           settings_.paper);
    if (drawing_) writer.listDrawingTo(drawing_->stream());
    SheetWriterThread pages(writer);
    WorksheetRecord again;
    again.keepDrawing(true);
    again.setPictureTap([&pages](long showing, const Pixels& pixels, const SheetDrawing& drawing) {
      pages.picture(showing, pixels, drawing);
    });
    try {
      replay_(again);
      pages.finish();
    } catch (const SheetWriteFailed& e) {
      // Only a failure in the separate answers document is renamed to that file here; others pass
      // on unchanged.
      if (!e.answers() || !answers_) throw;
      throw MessageError(MessageId::CannotWrite, {answers_->path(), e.what()});
    }
  });
  // The answers went out through stream() during the sheet's write, so this callback adds nothing.
  if (answers_) answers_->write([](std::FILE*) {});
  if (drawing_) drawing_->write([](std::FILE*) {});
  // Commits wait until every write has returned, so a write that throws leaves none of the files
  // committed.
  sheet_.commit();
  if (answers_) answers_->commit();
  if (drawing_) drawing_->commit();
}

}  // namespace orvelt
