#pragma once
// The screen at each wait of the run as the wait began, packed: going back to a wait plays the
// run again up to it without drawing a pixel and then shows the screen kept here, so that the
// cost of going back is the items' arithmetic, not their drawing. The oldest are let go past a
// budget; going back to a wait whose screen is gone draws the way there as before.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/packed_screen.h"

namespace orvelt {

class WaitPictures {
 public:
  // What the kept screens may take together.
  static constexpr std::size_t kBudgetBytes = std::size_t{16} << 20;

  // The screen as wait `wait` begins; a wait whose screen is kept (or was let go) keeps what it has.
  void keep(std::size_t wait, const Screen& screen);
  // The screen kept for `wait`, or null.
  const PackedScreen* at(std::size_t wait) const {
    return wait < pictures_.size() ? pictures_[wait].get() : nullptr;
  }
  // Forgets the screens of wait `wait` and later (a run gone back before them).
  void forgetFrom(std::size_t wait);
  std::size_t keptBytes() const { return bytes_ + pictures_.capacity() * sizeof(pictures_[0]); }

 private:
  void drop(std::shared_ptr<const PackedScreen>& picture);
  std::vector<std::shared_ptr<const PackedScreen>> pictures_;
  std::size_t oldest_ = 0;  // the waits before it keep no screen any more
  std::size_t bytes_ = 0;   // of the distinct screens kept
  RecentScreens recent_;  // a screen shown at many waits (the menu) is kept once
};

}  // namespace orvelt
