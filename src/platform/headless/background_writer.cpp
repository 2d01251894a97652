/*
 * Runs submitted work on a group of threads that share one queue under one mutex. Submitting
 * blocks while the queue is full, which bounds the memory held by waiting work. An exception from
 * the work does not end its thread: the first is kept until drain rethrows it in the caller, and
 * later ones are dropped.
 */
#include "platform/headless/background_writer.h"

#include <algorithm>
#include <utility>

namespace orvelt {

namespace {
constexpr unsigned kMostThreads = 16;
constexpr std::size_t kMostWaiting = 64;  // pieces of work held before submit waits
}  // namespace

BackgroundWriter::BackgroundWriter(unsigned threads) {
  // The hardware count may be reported as 0, which the clamp turns into one thread.
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

BackgroundWriter::~BackgroundWriter() {
  {
    // Queued work is finished before the threads are told to stop; a failure not yet collected by
    // drain goes unreported here.
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return waiting_.empty() && busy_ == 0; });
    stopping_ = true;
  }
  workArrived_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BackgroundWriter::submit(std::function<void()> work) {
  {
    std::unique_lock lock(mutex_);
    workTaken_.wait(lock, [this] { return waiting_.size() < kMostWaiting; });
    waiting_.push_back(std::move(work));
  }
  workArrived_.notify_one();
}

void BackgroundWriter::drain() {
  std::unique_lock lock(mutex_);
  allDone_.wait(lock, [this] { return waiting_.empty() && busy_ == 0; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BackgroundWriter::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    workArrived_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    std::function<void()> work = std::move(waiting_.front());
    waiting_.pop_front();
    // Counted under the same lock as the removal, so drain cannot see an empty queue and no busy
    // thread while this work is still to run.
    ++busy_;
    lock.unlock();
    workTaken_.notify_one();
    std::exception_ptr failed;
    try {
      work();
    } catch (...) {
      failed = std::current_exception();
    }
    work = nullptr;  // what the work held goes before the next is taken
    lock.lock();
    if (failed && !failure_) failure_ = failed;
    --busy_;
    if (waiting_.empty() && busy_ == 0) allDone_.notify_all();
  }
}

}  // namespace orvelt
