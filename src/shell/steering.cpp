/*
 * Keeps the state at the start of each main-loop pass and brings one back when the lesson steps
 * back. passBegins puts the screen, its counts, the music and the run mark on a stack linked
 * through `earlier`; stepBack pops down to the pass that holds the wanted wait, restores that
 * state and sets the platform replaying. resumed_ carries over from stepBack to the next
 * passBegins and says that the pass now beginning is on the stack already. Screens go through
 * keptScreen, which shares equal ones and reports the memory held.
 */
#include "shell/steering.h"

#include <string>

#include "platform/user_message.h"
#include "shell/services.h"

namespace orvelt {

// The screen is packed before the search, since both the digest and the comparison work on the
// packed form. When an equal one is found the fresh copy is dropped and the byte count stays as it
// was.
std::shared_ptr<const PackedScreen> LessonSteering::keptScreen(const Screen& screen) {
  auto packed = std::make_shared<const PackedScreen>(screen);
  const auto [from, to] = screens_.equal_range(packed->digest());
  // Different screens can have the same digest, so a hit counts only once the contents compare
  // equal; the multimap can hold both under one key.
  for (auto kept = from; kept != to; ++kept)
    if (kept->second->showsSameAs(*packed)) return kept->second;
  screenBytes_ += packed->bytes() + sizeof(decltype(screens_)::value_type) + sizeof(void*);
  // The extra one is the pass being begun: passBegins raises passes_ only after this call. When
  // the third pass begins passes_ is still 2, and three PassStarts are counted.
  platform().keptElsewhere(screenBytes_ + (passes_ + 1) * sizeof(PassStart));
  screens_.emplace(packed->digest(), packed);
  return packed;
}

void LessonSteering::passBegins() {
  // After stepBack the caller runs a pass whose start is already on top of the stack; pushing it
  // again would hold the same pass twice. The flag covers one call only.
  if (resumed_) {
    resumed_ = false;
    return;
  }
  Platform& p = platform();
  std::shared_ptr<const PackedScreen> screen = keptScreen(p.screen);
  // The old top moves into the new node's `earlier` before the node becomes latest_, so the chain
  // keeps exactly one owner.
  latest_ = std::make_unique<PassStart>(PassStart{p.mark(), std::move(screen), p.screen.scrollCount(),
                                                  p.screen.clearCount(), p.music, std::move(latest_)});
  ++passes_;
}

// The move assignment takes `earlier` out of the top node before it deletes that node, so each
// node dies with an empty link and the depth of the stack costs no call depth.
LessonSteering::~LessonSteering() {
  while (latest_) latest_ = std::move(latest_->earlier);
}

// Needs at least one passBegins before it, as latest_ is read unchecked. With passes that began at
// waits 0, 4 and 9, target 6 pops the last and stops at 4; target 4 stops there too, because a
// pass that begins exactly at the target is kept. The first pass is never popped. Screens of
// popped passes stay in screens_, so a later pass that shows one again shares it.
void LessonSteering::stepBack(std::size_t target) {
  while (latest_->earlier && latest_->mark.waits > target) {
    latest_ = std::move(latest_->earlier);
    --passes_;
  }
  const PassStart& start = *latest_;
  Platform& p = platform();
  start.screen->restoreInto(p.screen);
  // The counts are kept with the pass and not with the packed screen, since passes that share one
  // screen can differ in them.
  p.screen.restoreCounts(start.scrolls, start.clears);
  p.music = start.music;
  p.replayTo(start.mark, target);
  resumed_ = true;
}

}  // namespace orvelt
