/*
 * Turns a key script into a headless run of the program and its results into a Session that tests
 * can query. The Run functions build a backend that dumps into a memory sink, and CollectSession
 * drives it to the end and pairs the sink's trace lines with its snapshots. The remaining helpers
 * look up colours at window coordinates and extend key scripts with shots.
 */
#include "support/session.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "shell/lesson_plan.h"

namespace orvelt::testing {

int Pause::rowColor(int r) const {
  for (const TextCell& c : screen.cells[r - 1])
    if (c.character != U' ' && c.color != 0) return c.color;
  return -1;
}

int Pause::pixelAt(const WindowMapping& window, float x, float y) const {
  // Rounds to the nearest pixel, halves upwards (12.5 gives 13), and stays in double until the
  // range check, so a far-off point is never cast to int.
  const double px = std::floor(window.pixelX(x) + 0.5), py = std::floor(window.pixelY(y) + 0.5);
  if (px < 0 || py < 0 || px >= kScreenWidth || py >= kScreenHeight) return -1;
  return pixel(static_cast<int>(px), static_cast<int>(py));
}

bool ColorNear(const Pause& p, const WindowMapping& window, float x, float y, int color, int reach) {
  const int px = static_cast<int>(std::floor(window.pixelX(x) + 0.5));
  const int py = static_cast<int>(std::floor(window.pixelY(y) + 0.5));
  // Searches a square of 2 * reach + 1 pixels a side; positions off the screen read as -1.
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (p.pixel(px + dx, py + dy) == color) return true;
  return false;
}

// The pointers refer into `pauses`, so the Session must outlive them.
std::vector<const Pause*> Session::pausesOf(std::string_view kind) const {
  std::vector<const Pause*> out;
  for (const Pause& p : pauses)
    if (p.kind == kind) out.push_back(&p);
  return out;
}

Session RunSession(std::string_view keys, std::string_view clock) {
  MemoryDumpSink sink;
  HeadlessBackend backend(parseKeyScript(keys), parseTimeOfDay(clock).value(), &sink);
  return CollectSession(backend, sink);
}

Session RunPlanSession(std::string_view plan, std::string_view keys) {
  MemoryDumpSink sink;
  HeadlessBackend backend(parseKeyScript(keys), parseTimeOfDay("12:00:00").value(), &sink);
  return CollectSession(backend, sink, parseLessonPlan(plan, "plan"));
}

Session CollectSession(HeadlessBackend& backend, MemoryDumpSink& sink, std::vector<Platform::PlanLine> plan) {
  Session session;
  session.end = RunProgram(backend, std::move(plan));
  // Must come before the trace is copied, which includes the closing line.
  backend.finish(session.end == ProgramEnd::Exit ? "exit" : "keys");
  session.totalFrames = backend.totalFrames();
  session.trace = sink.traceLines;
  // Advances only on pause lines, so the nth pause takes the nth snapshot.
  std::size_t shot = 0;
  for (const std::string& line : sink.traceLines) {
    if (line.rfind("cue ", 0) == 0) session.cues.push_back(line.substr(4));
    if (line.rfind("pause ", 0) != 0) continue;
    Pause p;
    // In "pause 3 space frames=12" the kind starts at 8 and " frames=" at 13, giving "space" and
    // 12.
    const std::size_t kindAt = line.find(' ', 6) + 1;
    const std::size_t framesAt = line.find(" frames=");
    p.kind = line.substr(kindAt, framesAt - kindAt);
    p.frames = std::stol(line.substr(framesAt + 8));
    p.screen = std::move(sink.snapshots[shot++]);
    session.pauses.push_back(std::move(p));
  }
  return session;
}

std::string WithShotsAt(std::string keys, const std::vector<int>& frames) {
  int last = 0;
  for (int f : frames) {
    // Waits are differences: counts 5 and 12 add "{frames 5}{shot}{frames 7}{shot}".
    keys += "{frames " + std::to_string(f - last) + "}{shot}";
    last = f;
  }
  return keys;
}

WindowMapping WindowOf(float x1, float y1, float x2, float y2) {
  Screen s;
  s.setWindow(x1, y1, x2, y2);
  return s.window();
}

WindowMapping StandardWindow(float scale) {
  // Scale 150 spans -195 to 195 across and -150 to 150 in y.
  const double s = scale;
  return WindowOf(static_cast<float>(-1.3f * s), static_cast<float>(-s), static_cast<float>(1.3f * s),
                  static_cast<float>(s));
}

}  // namespace orvelt::testing
