#pragma once
// The trace of a run as it happens (--trace FILE): each line as the dumps' trace.txt has it,
// followed by " t=" and the milliseconds since the start, written at once, so that a test driving
// the window can wait for a pause instead of guessing when it comes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvelt {

class LiveTrace {
 public:
  // What a line does when the trace's reader does not keep up (a pipe or FIFO that is full): wait
  // for the reader, as any program writing to a pipe does (headless), or fail at once with
  // TraceFallsBehind, so that the window's lesson never waits for a reader.
  enum class SlowReader { Wait, Fail };
  // How often a line that waits for its reader looks up from the wait.
  static constexpr int kLookUpMillis = 50;

  // Opens the file. A regular file that this process already holds open for writing (standard
  // output redirected to it, with `>>` too, named as /dev/stdout) is written through that same
  // opening, at its end as the shell asked, and keeps what it holds; any other file is created or
  // emptied. Throws MessageError (CannotWrite) if it cannot.
  explicit LiveTrace(std::string path, SlowReader slow = SlowReader::Wait);
  // Writes to `fd`, already open on `path` (a FIFO whose reader has come); takes it over.
  LiveTrace(std::string path, int fd, SlowReader slow = SlowReader::Wait);
  ~LiveTrace();
  LiveTrace(const LiveTrace&) = delete;
  LiveTrace& operator=(const LiveTrace&) = delete;

  // Called every kLookUpMillis while a line waits for a slow reader; what it throws ends the wait
  // (headless: a stop signal still ends the run).
  void whileWaiting(std::function<void()> check) { whileWaiting_ = std::move(check); }
  // The run's clock at its start: the times count from here.
  void start(std::int64_t micros);
  // `micros` is the run's clock now (the first line starts the count if start was not called).
  // Throws MessageError: CannotWrite, or TraceFallsBehind where a slow reader fails the line.
  void write(std::string_view line, std::int64_t micros);

 private:
  std::string path_;
  int fd_ = -1;
  SlowReader slow_ = SlowReader::Wait;
  std::function<void()> whileWaiting_;
  bool started_ = false;
  std::int64_t start_ = 0;
};

// The trace line of a pause: "pause NNNN <kind> frames=F".
std::string pauseLine(int number, std::string_view kind, long frames);

}  // namespace orvelt
