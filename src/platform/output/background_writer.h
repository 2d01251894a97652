#pragma once
// Writes the dumps beside the run: pictures are compressed on other cores while the program goes
// on, so that dumping costs the run next to no time. What is written does not depend on the
// order in which the work is done.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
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
  void rethrowFailure();

  std::mutex mutex_;
  std::condition_variable workArrived_, workTaken_, allDone_;
  std::deque<std::function<void()>> waiting_;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;  // once set, the work still waiting is dropped
  std::vector<std::thread> threads_;
};

}  // namespace orvelt
