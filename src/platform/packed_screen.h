#pragma once
// A screen kept for later, in a few kilobytes instead of the 320 kB of a live one: its pixels and
// its text grid as runs, beside the small state that goes with them. Restoring it gives exactly
// the screen it was made from.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace orvelt {

class PackedScreen {
 public:
  explicit PackedScreen(const Screen& screen);

  // As Screen::restore with the screen this was made from, its counts of scrolls and clears too.
  void restoreInto(Screen& screen) const;
  // True when restoring either would show and go on alike (as Screen::showsSameAs: the counts
  // of scrolls and clears aside).
  bool showsSameAs(const PackedScreen& other) const;
  // A digest of what it shows, to find a kept screen that shows the same.
  std::uint64_t digest() const { return digest_; }
  // Bytes this takes, its own and on the heap.
  std::size_t bytes() const;

 private:
  std::vector<std::uint8_t> pixelRuns_;
  std::vector<std::uint8_t> cellRuns_;
  WindowMapping window_;
  float lastX_, lastY_;
  int row_, column_, textColor_;
  std::uint64_t scrollCount_, wrapCount_, clearCount_;
#ifndef ORVELT_NO_SCREEN_VALUES
  bool recording_;
  DrawingRecord drawing_;
#endif
  std::uint64_t digest_ = 0;
};

}  // namespace orvelt
