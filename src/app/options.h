#pragma once
// The command line. With no arguments the program opens its window and runs as it always has.
#include <optional>
#include <string>
#include <vector>

#include "platform/user_message.h"

namespace orvelt {

struct Options {
  bool help = false;
  bool version = false;
  // Window
  bool fullscreen = false;
  int scale = 0;  // 0: the largest whole factor that fits the desktop
  bool mute = false;
  bool sharp = false;  // full screen keeps whole factors
  // Headless run
  bool headless = false;
  std::optional<std::string> keys;
  std::optional<std::string> keysFile;
  std::optional<std::string> dumpDirectory;
  bool animations = false;           // an animated GIF for every pause that ends an animation
  std::optional<int> dumpScale;      // pictures enlarged this many times (1 when not given)
  std::string clock = "12:00:00";
  bool clockGiven = false;
  // Window and headless run alike
  std::optional<std::string> traceFile;  // the trace lines as they happen
  std::optional<std::string> worksheet;  // a PDF handout of the run
  std::optional<std::string> answers;    // its answers in a PDF of their own, for the teacher
  std::optional<std::string> sheetDrawing;  // what each of its pictures draws, as text
  bool letterPaper = false;              // --paper letter; A4 otherwise
  std::optional<std::string> texts;      // a catalogue whose texts the run shows (a preview)
  std::optional<std::string> checkTexts; // a catalogue to hold against the boxes, and nothing else
  std::optional<std::string> lessonPlan; // Next at a prompt enters this plan's answers
};

// Throws UsageError (platform/user_message.h) for anything it cannot use.
Options parseOptions(const std::vector<std::string>& arguments);
// "HH:MM:SS" as microseconds since midnight; throws UsageError.
long long parseClock(const std::string& text);

}  // namespace orvelt
