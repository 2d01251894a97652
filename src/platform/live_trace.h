#pragma once
// The trace of a run as it happens (--trace FILE): each line as the dumps' trace.txt has it,
// followed by " t=" and the milliseconds since the start, written and flushed at once, so that a
// test driving the window can wait for a pause instead of guessing when it comes.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace orvelt {

class LiveTrace {
 public:
  // Creates or empties the file; throws MessageError (CannotWrite) if it cannot.
  explicit LiveTrace(std::string path);
  // Writes to `file`, already open on `path` (a FIFO whose reader has come); takes it over.
  LiveTrace(std::string path, std::FILE* file) : path_(std::move(path)), file_(file, &std::fclose) {}
  // The run's clock at its start: the times count from here.
  void start(std::int64_t micros);
  // `micros` is the run's clock now (the first line starts the count if start was not called).
  // Throws MessageError.
  void write(std::string_view line, std::int64_t micros);

 private:
  std::string path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  bool started_ = false;
  std::int64_t start_ = 0;
};

// The trace line of a pause: "pause NNNN <kind> frames=F".
std::string pauseLine(int number, std::string_view kind, long frames);

}  // namespace orvelt
