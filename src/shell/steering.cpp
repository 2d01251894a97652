/*
 * Lets a lesson go back to an earlier wait by keeping a stack of snapshots, each taken as a pass
 * of the main loop begins. passBegins pushes the run mark, screen and music; stepBack drops the
 * passes that began after the target wait, restores the one left on top and asks the platform to
 * replay from its mark. The two share resumed_: stepBack sets it, and the next passBegins clears
 * it instead of pushing the same pass again. A pass must have begun before stepBack is called, as
 * it reads the top of the stack without a test.
 */
#include "shell/steering.h"

#include "shell/services.h"

namespace orvelt {

void LessonSteering::passBegins() {
  // The flag serves for one pass only: the rerun after a step back finds its snapshot still on
  // top, and the pass after that is pushed as usual.
  if (resumed_) {
    resumed_ = false;
    return;
  }
  Platform& p = platform();
  // The old top moves into the new entry's `earlier` before latest_ is assigned, so latest_ is
  // empty by then and the assignment destroys no snapshot.
  latest_ = std::make_unique<PassStart>(PassStart{p.mark(), p.screen, p.music, std::move(latest_)});
}

// Moving `earlier` out detaches it before the old top is deleted, so each entry dies with an empty
// link and the stack depth stays flat however many passes there were.
LessonSteering::~LessonSteering() {
  while (latest_) latest_ = std::move(latest_->earlier);
}

// Drops entries whose mark lies beyond the target. With marks at 0, 4 and 9 waits, target 6 drops
// the 9 and stops at 4; target 4 also stops there, because the test is strict. The oldest entry is
// never dropped, so there is always one to restore. Dropped passes are gone for good and are
// pushed afresh when the run reaches them again.
void LessonSteering::stepBack(std::size_t target) {
  while (latest_->earlier && latest_->mark.waits > target) latest_ = std::move(latest_->earlier);
  // Read through a const reference and left on the stack, so that a further step back within the
  // same pass can start from it again.
  const PassStart& start = *latest_;
  Platform& p = platform();
  p.screen.restore(start.screen);
  p.music = start.music;
  p.replayTo(start.mark, target);
  // Without this the rerun's passBegins would push a second entry for a pass that is already on
  // top.
  resumed_ = true;
}

}  // namespace orvelt
