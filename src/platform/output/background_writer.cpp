/*
 * Runs pieces of work on a pool of threads fed from one bounded queue. submit numbers and queues a
 * piece, a thread in serve takes it and runs it unlocked, and drain waits until the queue is empty
 * and nobody is busy. One mutex guards the queue, the busy count and the failure, which stays set
 * and is thrown again until cancel clears it.
 */
#include "platform/output/background_writer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/headless/stop_request.h"

namespace orvelt {

namespace {
constexpr unsigned kMostThreads = 16;
constexpr std::size_t kMostWaiting = 64;  // pieces of work held before submit waits
// How often a wait looks for a stop signal: well within the second a stop may take.
constexpr auto kStopLook = std::chrono::milliseconds(50);
}  // namespace

BackgroundWriter::BackgroundWriter(unsigned threads) {
  // hardware_concurrency may give 0, which becomes 1; 32 cores give 16 threads.
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

BackgroundWriter::~BackgroundWriter() {
  // Before stopping_ is set, since serve works off a queue that is not empty even when stopping.
  cancel();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workArrived_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BackgroundWriter::rethrowFailure(std::unique_lock<std::mutex>& lock) {
  if (!failure_) return;
  allDone_.wait(lock, [this] { return busy_ == 0; });
  std::rethrow_exception(failure_);
}

void BackgroundWriter::submit(std::function<void()> work) {
  {
    std::unique_lock lock(mutex_);
    // Each 50 ms without room looks for a stop signal; a failure also ends the wait.
    while (!workTaken_.wait_for(lock, kStopLook, [this] { return failure_ || waiting_.size() < kMostWaiting; }))
      stopIfRequested();
    rethrowFailure(lock);
    waiting_.emplace_back(handedOver_++, std::move(work));
  }
  workArrived_.notify_one();
}

void BackgroundWriter::drain() {
  std::unique_lock lock(mutex_);
  while (!allDone_.wait_for(lock, kStopLook, [this] { return waiting_.empty() && busy_ == 0; })) stopIfRequested();
  rethrowFailure(lock);
}

void BackgroundWriter::check() {
  std::unique_lock lock(mutex_);
  rethrowFailure(lock);
}

void BackgroundWriter::cancel() {
  std::unique_lock lock(mutex_);
  waiting_.clear();
  workTaken_.notify_all();
  allDone_.wait(lock, [this] { return busy_ == 0; });
  failure_ = nullptr;
}

void BackgroundWriter::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    workArrived_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    auto [piece, work] = std::move(waiting_.front());
    waiting_.pop_front();
    ++busy_;
    lock.unlock();
    workTaken_.notify_one();
    std::exception_ptr failed;
    try {
      work();
    } catch (...) {
      failed = std::current_exception();
    }
    // Done while unlocked and still counted busy, so drain returns only after the captures are
    // gone.
    work = nullptr;  // what the work held goes before the next is taken
    lock.lock();
    // If piece 5 fails first and piece 3, still under way, fails later, 3 replaces 5.
    if (failed && (!failure_ || piece < failedPiece_)) {
      failure_ = failed;
      failedPiece_ = piece;
      waiting_.clear();  // the run stops at the first failure: nothing more is written
      workTaken_.notify_all();
    }
    --busy_;
    if (waiting_.empty() && busy_ == 0) allDone_.notify_all();
  }
}

}  // namespace orvelt
