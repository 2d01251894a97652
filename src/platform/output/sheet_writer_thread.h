#pragma once
// The sheet's pictures laid out and compressed on a thread of their own while the second pass of
// the keys runs on: the pass hands each picture over (a few at most wait), the thread lays them out
// in order and ends the documents. The first failure on the thread comes back to the pass.
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/output/worksheet_pdf.h"

namespace orvelt {

class SheetWriterThread {
 public:
  explicit SheetWriterThread(WorksheetWriter& writer);
  // Stops the thread if finish() was not reached (the pass failed).
  ~SheetWriterThread();
  SheetWriterThread(const SheetWriterThread&) = delete;
  SheetWriterThread& operator=(const SheetWriterThread&) = delete;

  // A picture of the pass (WorksheetRecord::PictureTap); waits while the thread is behind. Rethrows
  // the thread's failure.
  void picture(long showing, const Pixels& pixels, const SheetDrawing& drawing);
  // No more pictures: waits until the documents are ended; rethrows the thread's failure.
  void finish();

 private:
  void run();

  static constexpr std::size_t kMostWaiting = 4;
  WorksheetWriter& writer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<long, std::unique_ptr<SheetPicture>>> waiting_;
  bool closed_ = false, stopped_ = false, busy_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace orvelt
