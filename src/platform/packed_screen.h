#pragma once
// A screen kept for later, in a few kilobytes instead of the 320 kB of a live one: its pixels and
// its text grid as runs, beside the small state that goes with them. Restoring it gives exactly
// the screen it was made from.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/screen.h"

namespace orvelt {

class PackedScreen {
 public:
  explicit PackedScreen(const Screen& screen);

  // As Screen::restore with the screen this was made from, its counts of scrolls and clears too.
  void restoreInto(Screen& screen) const;
  // The counts a screen keeps of its scrolls, wraps and clears: a packed screen shared by screens
  // that show the same is restored with each one's own.
  struct Counts {
    std::uint64_t scrolls = 0, wraps = 0, clears = 0;
  };
  static Counts countsOf(const Screen& screen) {
    return {screen.scrollCount_, screen.wrapCount_, screen.clearCount_};
  }
  void restoreInto(Screen& screen, const Counts& counts) const;
  // True when restoring either would show and go on alike (as Screen::showsSameAs: the counts
  // of scrolls and clears aside).
  bool showsSameAs(const PackedScreen& other) const;
  // A digest of what it shows, to find a kept screen that shows the same.
  std::uint64_t digest() const { return digest_; }
  // Bytes this takes, its own and on the heap.
  std::size_t bytes() const;

 private:
#ifdef ORVELT_NO_SCREEN_VALUES
  // The browser edition keeps a whole copy (its download stays small without the packing).
  Screen copy_;
#else
  std::vector<std::uint8_t> pixelRuns_;
  std::vector<std::uint8_t> cellRuns_;
  WindowMapping window_;
  float lastX_, lastY_;
  int row_, column_, textColor_;
  std::uint64_t scrollCount_, wrapCount_, clearCount_;
  bool recording_;
  DrawingRecord drawing_;
#endif
  std::uint64_t digest_ = 0;
};

// The latest distinct screens packed, so that a screen kept again and again (the menu, an item's
// introduction) is kept once. Holds no share of them.
class RecentScreens {
 public:
  // `screen` packed, or a screen packed earlier that shows the same; `added` grows by the bytes of
  // a new one.
  std::shared_ptr<const PackedScreen> pack(const Screen& screen, std::size_t& added);

 private:
  static constexpr std::size_t kRecent = 8;
  std::vector<std::weak_ptr<const PackedScreen>> recent_;
};

}  // namespace orvelt
