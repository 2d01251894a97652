#pragma once
// What a handout of a run is made from: the runs of the items in order, each with its inputs and
// the screens it showed, each screen with the values it published and its picture (or, for the
// essays, its text). Kept as the run goes; nothing here draws or writes.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/screen.h"

namespace orvelt {

using NamedValues = std::vector<std::pair<std::string, double>>;

struct SheetScreen {
  std::string name;       // as published; empty when the screen published none
  int wait = 0;           // which wait of that screen: with the name, its place in the run
  NamedValues values;
  bool essay = false;     // an essay page: its text, no picture
  std::shared_ptr<const Pixels> pixels;
  std::array<std::string, kTextRows> rows;
};

struct SheetRun {
  int item = 0;
  NamedValues inputs;
  std::vector<SheetScreen> screens;
};

// The value named `name` among `values`, or nothing.
std::optional<double> findValue(const NamedValues& values, std::string_view name);

class WorksheetRecord {
 public:
  void published(Publication what, std::string_view name, double value, const Screen& screen);
  // The program waits for the space bar with this on the screen.
  void spaceWait(const Screen& screen);
  // One frame of an animation has been shown: `screen` as it was through the frame delay.
  void animationFrame(const Screen& screen);
  // The wait that begins next is one shown again after the teacher stepped back.
  void shownAgain();
  // The run is over; `stoppedEarly` when the key script ran out before the program ended.
  void finish(const Screen& screen, bool stoppedEarly);

  // The runs that showed something, in order.
  std::vector<SheetRun> runs() const;
  bool stoppedEarly() const { return stoppedEarly_; }
  // The run under way when the program ended (it may have shown nothing yet; item 0 is the menu),
  // or null.
  const SheetRun* lastRun() const { return runs_.empty() ? nullptr : &runs_[current_]; }
  // The last run of an item (1 to 10) that the program began, or null.
  const SheetRun* lastItemRun() const;

 private:
  SheetRun* current();
  void begin(int item);
  void keep(SheetScreen shown);
  bool sameAsLast(const SheetScreen& last, const SheetScreen& shown) const;
  void keepAnimationLeft(const Screen& screen);

  std::vector<SheetRun> runs_;
  bool reentered_ = false;  // gone back into the current run: its inputs may be typed again
  std::size_t current_ = 0;  // the run the screens go to: the last one, or one gone back into
  std::string screenName_;
  NamedValues screenValues_;
  int waitsOfScreen_ = 0;
  long framesOfScreen_ = 0;
  bool leftByKey_ = false;                // the screen's animation is left by a key, not at a wait
  std::shared_ptr<Pixels> lastFrame_;     // its last frame so far
  NamedValues lastFrameValues_;
  // The picture of the wait to come, taken before its prompt was printed.
  bool hasPicture_ = false;
  std::shared_ptr<Pixels> picture_;
  std::array<std::string, kTextRows> pictureRows_;
  int unnamed_ = 0;
  bool stoppedEarly_ = false;
};

}  // namespace orvelt
