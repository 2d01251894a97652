#pragma once
// Runs the whole program in this process, headless, from a key script, and keeps what it showed:
// the screen at every pause and the trace of cues and pauses.
#include <string>
#include <string_view>
#include <vector>

#include "platform/output/dump_sink.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "shell/program.h"

namespace orvelt::testing {

struct Pause {
  std::string kind;  // space, int, number, text, shot
  long frames = 0;   // frame delays since the pause before
  Snapshot screen;

  // The text of a row (1 to 30) as the dumps show it.
  const std::string& row(int r) const { return screen.rows[r - 1]; }
  // The palette index of a pixel; -1 off the screen.
  int pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return -1;
    return screen.pixels[y * kScreenWidth + x];
  }
  const TextCell& cell(int r, int c) const { return screen.cells[r - 1][c - 1]; }
  // The colour the text of a row was printed in, at its first non-blank character (-1 if none).
  int rowColor(int r) const;
  // The pixel at a world point of the window (x, y)-(x2, y2) as `window` maps it.
  int pixelAt(const WindowMapping& window, float x, float y) const;
};

struct Session {
  ProgramEnd end = ProgramEnd::Exit;
  std::vector<Pause> pauses;
  std::vector<std::string> trace;  // every line of trace.txt, the closing "end" line included
  std::vector<std::string> cues;   // the music strings played, in order
  long totalFrames = 0;

  // The pauses of one kind, in order.
  std::vector<const Pause*> pausesOf(std::string_view kind) const;
};

Session RunSession(std::string_view keys, std::string_view clock = "12:00:00");
// The same with a lesson plan (its text, as a --lesson file holds it).
Session RunPlanSession(std::string_view plan, std::string_view keys);
// Runs the program on `backend`, which dumps into `sink`, and keeps what it showed.
Session CollectSession(HeadlessBackend& backend, MemoryDumpSink& sink, std::vector<Platform::PlanLine> plan = {});

// `keys` followed by one {shot} after each of the given frame counts, counted from the first frame
// after the keys (the counts in increasing order).
std::string WithShotsAt(std::string keys, const std::vector<int>& frames);

// True when a pixel of `color` lies within `reach` pixels, across and down, of where the world
// point (x, y) of `window` falls: a figure drawn through that point, whatever its rounding.
bool ColorNear(const Pause& p, const WindowMapping& window, float x, float y, int color, int reach = 1);

// The standard window of scale 150, as the velocity dialog sets it.
WindowMapping StandardWindow(float scale = 150);
// Any window, as the screen maps it.
WindowMapping WindowOf(float x1, float y1, float x2, float y2);

}  // namespace orvelt::testing
