#include "platform/drawing_record.h"

#include <algorithm>

namespace orvelt {

namespace {
// How far back an erasure or a redraw looks for the step it repeats: an animation erases and
// redraws what it drew a frame before, never much further back.
constexpr std::size_t kLookBack = 4096;
}  // namespace

void DrawingRecord::add(const DrawStep& step) {
  if (!complete_) return;
  std::size_t looked = 0;
  for (std::size_t i = steps_.size(); i-- > 0 && looked < kLookBack;) {
    DrawStep& earlier = steps_[i];
    if (earlier.kind == DrawStep::Kind::Gone) continue;
    ++looked;
    if (!earlier.sameShape(step)) continue;
    // The same shape again: the earlier one is covered (or erased) by this one.
    earlier.kind = DrawStep::Kind::Gone;
    ++gone_;
    if (step.color == 0 && earlier.color != 0) {
      compact();
      return;
    }
    break;
  }
  steps_.push_back(step);
  compact();
  if (steps_.size() - gone_ > kMostSteps) giveUp();
}

void DrawingRecord::compact() {
  if (gone_ < 1024 || gone_ * 2 < steps_.size()) return;
  std::erase_if(steps_, [](const DrawStep& s) { return s.kind == DrawStep::Kind::Gone; });
  gone_ = 0;
}

void DrawingRecord::clear() {
  steps_.clear();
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
