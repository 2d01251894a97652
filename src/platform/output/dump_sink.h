#pragma once
// Where a run leaves what it saw as files: the screen at each pause and the trace of events.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/output/run_output.h"
#include "platform/screen.h"

namespace orvelt {

// The dump files' side of a run's outputs: every dump names its pause with four digits.
class DumpSink : public RunOutput {
 public:
  static constexpr int kLastPause = 9999;
  int mostPauses() const override { return kLastPause; }
};

struct DumpSettings {
  int scale = 1;            // pictures enlarged this many times
  bool animations = false;  // an animated GIF for every pause that ends an animation
};

class BackgroundWriter;
class DumpFolder;
struct DumpFileHolder;
class GifRecorder;

// Writes DIR/NNNN.png, DIR/NNNN.txt and DIR/trace.txt, and with animations DIR/NNNN.gif, each
// picture and text under a temporary name first (dump_folder.h). The trace is true at every
// moment: it grows as the run goes, each pause's line going on its end before any file of that
// pause takes its final name, so that a run killed outright leaves a trace that names every
// complete file it leaves (and the next run removes them). It is appended to, not rewritten: a
// long run's trace would otherwise be written again in whole at each of its thousands of pauses.
// A run that stops short cuts it back to the last pause whose files are all in place. The first
// failure stops the run: every call after it rethrows it.
class FileDumpSink : public DumpSink {
 public:
  // Creates, locks and readies the folder (dump_folder.h); throws if it cannot.
  explicit FileDumpSink(std::string directory, DumpSettings settings = {});
  ~FileDumpSink() override;
  void snapshot(int number, const Screen& screen) override;
  void trace(std::string_view line) override;
  void animationFrame(const Screen& screen, std::int64_t ticks) override;
  void waitBegins(int number, PauseKind kind, const Screen& screen) override;
  void close() override;
  int abandon(std::string_view how, int reached) override;

 private:
  void expect(int number);
  // The trace so far onto the file, then the pause's files under their final names.
  void placePendingPause();
  void written(int number, std::string name);
  int lastComplete();

  DumpSettings settings_;
  std::unique_ptr<DumpFolder> folder_;
  std::unique_ptr<BackgroundWriter> writer_;  // compresses and writes the pictures
  std::unique_ptr<GifRecorder> animation_;
  std::uint64_t clearsAtLastFrame_ = 0;
  int framesSinceFolderCheck_ = 0;
  int lastNumber_ = 0;
  std::string trace_;
  std::size_t traceWritten_ = 0;  // of trace_, the bytes in the file
  // The pause dumped last, until its trace line is in the file: its text, ready under its
  // temporary name, and its picture, still to be compressed.
  int pendingNumber_ = 0;
  std::unique_ptr<DumpFileHolder> pendingText_;
  std::shared_ptr<const Pixels> pendingPixels_;
  std::vector<std::size_t> traceAfterPause_;  // by pause number: the trace's length after its line
  std::mutex mutex_;                          // guards the two below, filled in by the writer
  std::vector<int> outstanding_;              // by pause number: its files not yet in place
  std::vector<std::pair<int, std::string>> placed_;  // the files in place, with their pause
};

// Keeps everything in memory, for tests that run the program in their own process.
struct Snapshot {
  Pixels pixels;
  std::array<std::string, kTextRows> rows;  // row r at index r - 1
  std::array<std::array<TextCell, kTextColumns>, kTextRows> cells;
  std::uint64_t wraps = 0;    // texts run past column 80 since the start (Screen::wrapCount)
  std::uint64_t scrolls = 0;  // the screen's scrolls since the start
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
