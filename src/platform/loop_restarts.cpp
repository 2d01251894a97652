#include "platform/loop_restarts.h"

#include <algorithm>

namespace orvelt {

void LoopRestarts::keep(Point point, const Screen& screen) {
  point.screen = recent_.pack(screen, bytes_);
  point.counts = PackedScreen::countsOf(screen);
  bytes_ += point.state.capacity();
  points_.push_back(std::move(point));
}

const LoopRestarts::Point* LoopRestarts::latest(const Loop& loop, InputJournal::Place here, std::size_t target) const {
  // The points after the wait gone back to are forgotten: the latest one kept is most often it.
  for (auto p = points_.rbegin(); p != points_.rend(); ++p) {
    if (!(here < p->place)) return nullptr;
    if (p->loop == loop && p->waits <= target) return &*p;
  }
  return nullptr;
}

void LoopRestarts::forgetAfter(std::size_t target) {
  while (!points_.empty() && points_.back().waits > target) {
    Point& last = points_.back();
    bytes_ -= last.state.capacity();
    // The last point to let a screen go counts it off (the recent list holds no share).
    if (last.screen.use_count() == 1) bytes_ -= last.screen->bytes();
    points_.pop_back();
  }
}

}  // namespace orvelt
