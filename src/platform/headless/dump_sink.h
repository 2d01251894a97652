#pragma once
// Where a headless run leaves what it saw: the screen at each pause and the trace of events.
#include <array>
#include <fstream>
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
};

// Writes DIR/NNNN.png, DIR/NNNN.txt and DIR/trace.txt.
class FileDumpSink : public DumpSink {
 public:
  explicit FileDumpSink(std::string directory);  // creates the folder; throws if it cannot
  void snapshot(int number, const Screen& screen) override;
  void trace(std::string_view line) override;

 private:
  std::string directory_;
  std::ofstream trace_;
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
