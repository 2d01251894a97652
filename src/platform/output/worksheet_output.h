#pragma once
// The worksheet as one of a run's outputs: it keeps the run's record as the run goes, and when the
// run has ended it writes the sheet (and the answers apart, when asked for). A second pass of the
// same keys, which the program's entry plays (`Replay`), hands each picture to the writer as it
// is shown, so that the pages go to their file as they are done.
#include <functional>
#include <optional>

#include "platform/output/run_output.h"
#include "platform/output/worksheet_file.h"
#include "platform/output/worksheet_pdf.h"
#include "platform/output/worksheet_record.h"
#include "platform/sheet_texts.h"

namespace orvelt {

class WorksheetOutput : public RunOutput {
 public:
  // Plays the run again with `pass` as its one output, up to its end (then pass.runEnded).
  using Replay = std::function<void(RunOutput& pass)>;
  struct Settings {
    const SheetTexts* texts = nullptr;
    SheetHeader header;
    Paper paper = Paper::A4;
  };
  // The files are checked and opened already (WorksheetFile); `answers` may be null, and so may
  // `drawing` (what each picture draws, as text: worksheet_listing.h).
  WorksheetOutput(WorksheetFile& sheet, WorksheetFile* answers, WorksheetFile* drawing, Settings settings,
                  Replay replay);

  void published(Publication what, std::string_view name, double value, const Screen& screen) override {
    record_.published(what, name, value, screen);
  }
  void waitBegins(int number, PauseKind kind, const Screen& screen) override { record_.waitBegins(number, kind, screen); }
  void animationFrame(const Screen& screen, std::int64_t ticks) override { record_.animationFrame(screen, ticks); }
  std::shared_ptr<const void> heldAtWait() const override { return record_.heldAtWait(); }
  void backTo(const std::shared_ptr<const void>& held) override { record_.backTo(held); }
  bool keepsPublications() const override { return true; }
  // The record complete, the sheet is written and both files take their final names; throws
  // MessageError (CannotWrite) naming the file that failed.
  void runEnded(bool stoppedEarly, const Screen& screen) override;

  const WorksheetRecord& record() const { return record_; }

 private:
  WorksheetFile& sheet_;
  WorksheetFile* answers_;
  WorksheetFile* drawing_;
  Settings settings_;
  Replay replay_;
  WorksheetRecord record_;
};

}  // namespace orvelt
