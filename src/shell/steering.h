#pragma once
// The steering of a run by the teacher: back to any earlier wait, and out of an item to the menu.
// The program is deterministic given its keys, so going back plays the run again, at once and
// unseen, from the start of the main loop's pass that holds the earlier wait; the state at the
// start of each pass is kept, so that going back costs one pass at most.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <map>
#include <vector>

#include "platform/music.h"
#include "platform/packed_screen.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace orvelt {

class LessonSteering {
 public:
  LessonSteering() = default;
  LessonSteering(const LessonSteering&) = delete;
  LessonSteering& operator=(const LessonSteering&) = delete;
  // One pass after another, not by recursion down a long lesson's passes.
  ~LessonSteering();
  // A pass of the main loop begins (the menu comes next): its state is kept, but for the pass gone
  // back into, whose state is kept already.
  void passBegins();
  // Back to wait `target`: the state of the pass that holds it comes back, and the pass is played
  // again up to that wait. The caller then runs the pass.
  void stepBack(std::size_t target);

 private:
  // The passes' starts as a stack, the latest on top. A screen shown at the start of several
  // passes (the menu after an entry that is no item, say) is kept once, shared by them.
  struct PassStart {
    Platform::RunMark mark;
    std::shared_ptr<const PackedScreen> screen;
    std::uint64_t scrolls, clears;  // the screen's own counts at this pass's start
    MusicState music;
    std::unique_ptr<PassStart> earlier;
  };
  std::shared_ptr<const PackedScreen> keptScreen(const Screen& screen);
  std::unique_ptr<PassStart> latest_;
  // Packed, so that a long lesson's passes keep a few kilobytes each; found by their digest.
  std::multimap<std::uint64_t, std::shared_ptr<const PackedScreen>> screens_;
  std::size_t screenBytes_ = 0;
  std::size_t passes_ = 0;
  bool resumed_ = false;
};

}  // namespace orvelt
