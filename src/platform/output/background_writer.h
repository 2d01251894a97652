#pragma once
// Writes the dumps beside the run: pictures are compressed on other cores while the program goes
// on, so that dumping costs the run next to no time. What is written does not depend on the
// order in which the work is done.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orvelt {

class BackgroundWriter {
 public:
  // `threads` 0: one for each core, up to a few.
  explicit BackgroundWriter(unsigned threads = 0);
  // Drops the work still waiting and waits for the work under way: by then the run has either
  // drained the writer (and heard of every failure) or is being abandoned.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands over a piece of work. Waits while much is already waiting, so that a long run that
  // dumps faster than it can be written holds only a little in memory. Rethrows the first
  // failure of the work so far; throws StopRequested when a stop signal comes while it waits.
  void submit(std::function<void()> work);
  // Waits until all work handed over is done; rethrows the first failure, if any; throws
  // StopRequested when a stop signal comes while it waits.
  void drain();
  // Rethrows the first failure of the work so far, if any, without waiting.
  void check();
  // Drops the work still waiting and waits for the work under way; forgets failures.
  void cancel();

 private:
  void serve();
  // Once a piece of work failed: waits for the work under way, then rethrows the failure of the
  // piece handed over first, so that which failure is told never depends on the threads' timing.
  void rethrowFailure(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable workArrived_, workTaken_, allDone_;
  std::deque<std::pair<std::uint64_t, std::function<void()>>> waiting_;  // in the order handed over
  std::uint64_t handedOver_ = 0;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;  // once set, the work still waiting is dropped
  std::uint64_t failedPiece_ = 0;  // which piece failure_ is of
  std::vector<std::thread> threads_;
};

}  // namespace orvelt
