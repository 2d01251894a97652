/*
 * Feeds pictures through a short queue to one worker thread, which hands them to the writer in
 * order and then ends the documents. One mutex guards the queue and the flags, and one condition
 * variable signals both new work and free room. An exception on the worker is kept and thrown
 * again in the caller's thread, from picture() or finish().
 */
#include "platform/output/sheet_writer_thread.h"

namespace orvelt {

SheetWriterThread::SheetWriterThread(WorksheetWriter& writer) : writer_(writer), thread_([this] { run(); }) {}

SheetWriterThread::~SheetWriterThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SheetWriterThread::run() {
  try {
    while (true) {
      std::pair<long, std::unique_ptr<SheetPicture>> next;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return stopped_ || closed_ || !waiting_.empty(); });
        // closed_ lets the queue drain first, while stopped_ ends the thread at once, without
        // writer_.finish().
        if (stopped_) return;
        if (waiting_.empty()) break;  // closed, and nothing left
        next = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
      }
      changed_.notify_all();
      writer_.picture(next.first, next.second->pixels, next.second->drawing);
      std::lock_guard<std::mutex> lock(mutex_);
      busy_ = false;
    }
    writer_.finish();
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = std::current_exception();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Also reached after a failure, so that a picture() waiting on a full queue wakes and
    // rethrows.
    stopped_ = true;
  }
  changed_.notify_all();
}

void SheetWriterThread::picture(long showing, const Pixels& pixels, const SheetDrawing& drawing) {
  auto copy = std::make_unique<SheetPicture>(SheetPicture{pixels, drawing});
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stopped_ || waiting_.size() < kMostWaiting; });
  if (failure_) std::rethrow_exception(failure_);
  if (stopped_) return;
  waiting_.emplace_back(showing, std::move(copy));
  lock.unlock();
  changed_.notify_all();
}

void SheetWriterThread::finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
  thread_.join();
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace orvelt
