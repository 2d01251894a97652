#include "shell/steering.h"

#include <string>

#include "platform/user_message.h"
#include "shell/services.h"

namespace orvelt {

std::shared_ptr<const Screen> LessonSteering::keptScreen(const Screen& screen) {
  const std::uint64_t digest = screen.digest();
  for (const KeptScreen& kept : screens_)
    if (kept.digest == digest && kept.screen->showsSameAs(screen)) return kept.screen;
  platform().keptElsewhere((screens_.size() + 1) * sizeof(Screen) + (passes_ + 1) * sizeof(PassStart));
  auto copy = std::make_shared<const Screen>(screen);
  screens_.push_back({digest, copy});
  return copy;
}

void LessonSteering::passBegins() {
  if (resumed_) {
    resumed_ = false;
    return;
  }
  Platform& p = platform();
  std::shared_ptr<const Screen> screen = keptScreen(p.screen);
  latest_ = std::make_unique<PassStart>(PassStart{p.mark(), std::move(screen), p.screen.scrollCount(),
                                                  p.screen.clearCount(), p.music, std::move(latest_)});
  ++passes_;
}

LessonSteering::~LessonSteering() {
  while (latest_) latest_ = std::move(latest_->earlier);
}

void LessonSteering::stepBack(std::size_t target) {
  while (latest_->earlier && latest_->mark.waits > target) {
    latest_ = std::move(latest_->earlier);
    --passes_;
  }
  const PassStart& start = *latest_;
  Platform& p = platform();
  p.screen.restore(*start.screen);
  p.screen.restoreCounts(start.scrolls, start.clears);
  p.music = start.music;
  p.replayTo(start.mark, target);
  resumed_ = true;
}

}  // namespace orvelt
