#pragma once
// Where a headless run leaves what it saw: the screen at each pause and the trace of events.
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace orvelt {

class DumpSink {
 public:
  virtual ~DumpSink() = default;
  // Pause `number` (from 1): the screen as it is when the program begins to wait.
  virtual void snapshot(int number, const Screen& screen) = 0;
  virtual void trace(std::string_view line) = 0;
  // One frame delay of an animation has ended; `screen` is what it showed for those `ticks` of the clock.
  virtual void animationFrame(const Screen&, std::int64_t /*ticks*/) {}
  // Pause `number` waits for the user (a key press or a line): the frames since the wait before
  // were one animation, and `screen` is where it ended.
  virtual void animationEnds(int /*number*/, const Screen&) {}
  // The run is over: everything is written when this returns; throws if something could not be.
  virtual void close() {}
};

struct DumpSettings {
  int scale = 1;            // pictures enlarged this many times
  bool animations = false;  // an animated GIF for every pause that ends an animation
};

class BackgroundWriter;
class GifRecorder;

// Writes DIR/NNNN.png, DIR/NNNN.txt and DIR/trace.txt, and with animations DIR/NNNN.gif.
class FileDumpSink : public DumpSink {
 public:
  // Creates the folder; throws if it cannot.
  explicit FileDumpSink(std::string directory, DumpSettings settings = {});
  ~FileDumpSink() override;
  void snapshot(int number, const Screen& screen) override;
  void trace(std::string_view line) override;
  void animationFrame(const Screen& screen, std::int64_t ticks) override;
  void animationEnds(int number, const Screen& screen) override;
  void close() override;

 private:
  std::string path(int number, const char* extension) const;

  std::string directory_;
  DumpSettings settings_;
  std::ofstream trace_;
  std::unique_ptr<BackgroundWriter> writer_;  // compresses the pictures
  std::unique_ptr<GifRecorder> animation_;
};

// Keeps everything in memory, for tests that run the program in their own process.
struct Snapshot {
  Pixels pixels;
  std::array<std::string, kTextRows> rows;  // row r at index r - 1
  std::array<std::array<TextCell, kTextColumns>, kTextRows> cells;
};

class MemoryDumpSink : public DumpSink {
 public:
  void snapshot(int number, const Screen& screen) override;
  void trace(std::string_view line) override { traceLines.emplace_back(line); }

  std::vector<Snapshot> snapshots;
  std::vector<std::string> traceLines;
};

// The dumps' text form of a screen: 30 lines, cells printed in colour 0 as blanks.
std::string screenText(const Screen& screen);

}  // namespace orvelt
