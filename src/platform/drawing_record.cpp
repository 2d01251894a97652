/*
 * Keeps the drawing steps in order, while a map from shape to index finds the live step a new one
 * replaces. Replaced steps are only marked Gone; compaction drops them later and rebuilds the map.
 * Once the record has given up, further steps are ignored until it is cleared.
 */
#include "platform/drawing_record.h"

#include <algorithm>

namespace orvelt {

namespace {
ShapeKey keyOf(const DrawStep& s) { return {static_cast<std::uint8_t>(s.kind), s.x1, s.y1, s.x2, s.y2}; }
}  // namespace

void DrawingRecord::add(const DrawStep& step) {
  if (!complete_) return;
  const ShapeKey key = keyOf(step);
  if (const auto earlier = latest_.find(key); earlier != latest_.end()) {
    // The same shape again: the earlier one is covered (or erased) by this one.
    DrawStep& covered = steps_[earlier->second];
    const bool erasesIt = step.color == 0 && covered.color != 0;
    covered.kind = DrawStep::Kind::Gone;
    ++gone_;
    latest_.erase(earlier);
    // Erasing a coloured shape leaves neither step; erasing one already in colour 0 keeps the
    // newer step.
    if (erasesIt) {
      compact();
      return;
    }
  }
  latest_[key] = steps_.size();
  steps_.push_back(step);
  compact();
  if (steps_.size() - gone_ > kMostSteps) giveUp();
}

void DrawingRecord::compact() {
  // Needs 1024 dead steps making up at least half the list, so full passes stay rare: 3000 steps
  // are compacted at 1500 gone.
  if (gone_ < 1024 || gone_ * 2 < steps_.size()) return;
  std::erase_if(steps_, [](const DrawStep& s) { return s.kind == DrawStep::Kind::Gone; });
  gone_ = 0;
  latest_.clear();
  for (std::size_t i = 0; i < steps_.size(); ++i) latest_[keyOf(steps_[i])] = i;
}

void DrawingRecord::clear() {
  steps_.clear();
  latest_.clear();
  gone_ = 0;
  complete_ = true;
}

std::vector<DrawStep> DrawingRecord::steps() const {
  std::vector<DrawStep> live;
  live.reserve(steps_.size() - gone_);
  for (const DrawStep& s : steps_)
    if (s.kind != DrawStep::Kind::Gone) live.push_back(s);
  return live;
}

}  // namespace orvelt
