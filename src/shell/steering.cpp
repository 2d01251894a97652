#include "shell/steering.h"

#include "shell/services.h"

namespace orvelt {

void LessonSteering::passBegins() {
  if (resumed_) {
    resumed_ = false;
    return;
  }
  Platform& p = platform();
  passes_.push_back(std::make_unique<PassStart>(PassStart{p.mark(), p.screen, p.music}));
}

void LessonSteering::stepBack(std::size_t target) {
  while (passes_.size() > 1 && passes_.back()->mark.waits > target) passes_.pop_back();
  const PassStart& start = *passes_.back();
  Platform& p = platform();
  p.screen.restore(start.screen);
  p.music = start.music;
  p.replayTo(start.mark, target);
  resumed_ = true;
}

}  // namespace orvelt
