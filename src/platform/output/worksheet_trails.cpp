#include "platform/output/worksheet_trails.h"

#include <cmath>
#include <cstddef>
#include <deque>

#include "platform/output/worksheet_inks.h"

namespace orvelt {

namespace {

// A trail still open at its last point.
struct TrailEnd {
  int ink;
  float x, y;
  bool aimed = false;  // two points or more: it goes on towards (x + dx, y + dy)
  float dx = 0, dy = 0;
  std::size_t first;  // its first point in the output, while the trail is that point alone
};

// Enough for every pulse of one diagram; an end left behind longest ago goes first.
constexpr std::size_t kMostOpenTrails = 16;

}  // namespace

std::vector<DrawStep> joinLightTrails(int item, const std::vector<DrawStep>& steps) {
  std::vector<DrawStep> out;
  out.reserve(steps.size());
  std::deque<TrailEnd> ends;
  for (const DrawStep& step : steps) {
    if (step.kind != DrawStep::Kind::Point || step.color == 0 || !isLightInk(item, step.color)) {
      // Paper laid over a stretch ends every trail there: what comes after it is a trail anew.
      if (step.kind == DrawStep::Kind::FilledBox && step.color == 0) ends.clear();
      out.push_back(step);
      continue;
    }
    TrailEnd* best = nullptr;
    double bestMiss = 0;
    for (TrailEnd& end : ends) {
      if (end.ink != step.color) continue;
      const double reach = std::hypot(step.x1 - end.x, step.y1 - end.y);
      if (reach == 0 || reach > kMostTrailStep) continue;
      const double miss =
          end.aimed ? std::hypot(step.x1 - (end.x + end.dx), step.y1 - (end.y + end.dy)) : reach;
      if (!best || miss < bestMiss) {
        best = &end;
        bestMiss = miss;
      }
    }
    if (!best) {
      out.push_back(step);
      ends.push_back({step.color, step.x1, step.y1, false, 0, 0, out.size() - 1});
      if (ends.size() > kMostOpenTrails) ends.pop_front();
      continue;
    }
    // The trail's first point is now the start of its first line.
    if (!best->aimed) out[best->first].kind = DrawStep::Kind::Gone;
    out.push_back({DrawStep::Kind::Line, step.color, best->x, best->y, step.x1, step.y1});
    best->dx = step.x1 - best->x;
    best->dy = step.y1 - best->y;
    best->x = step.x1;
    best->y = step.y1;
    best->aimed = true;
  }
  return out;
}

}  // namespace orvelt
