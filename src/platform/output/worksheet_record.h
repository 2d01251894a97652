#pragma once
// What a handout of a run is made from: the runs of the items in order, each with its inputs and
// the screens it showed, each screen with the values it published and which showing of a picture
// it is (or, for the essays, its text). Kept as the run goes; nothing here draws or writes. The
// pictures themselves are not kept: the sheet is written in a second pass of the same keys, which
// hands each showing's picture to the writer as it comes (setPictureTap).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/output/run_output.h"
#include "platform/screen.h"

namespace orvelt {

using NamedValues = std::vector<std::pair<std::string, double>>;

// The value each diagram's screen carries for the paper: millimetres a unit on both axes.
inline constexpr std::string_view kMillimetresPerUnitName = "mm per unit";

struct SheetScreen {
  std::string name;       // as published; empty when the screen published none
  int wait = 0;           // which wait of that screen: with the name, its place in the run
  NamedValues values;
  bool essay = false;     // an essay page: its text, no picture
  bool graphics = true;   // the picture shows more than text (a caption alone is not printed)
  double pixelsPerUnitX = 1, pixelsPerUnitY = 1;  // the window it was drawn through
  long showing = 0;       // which showing of a picture it is, counted from 1 in the run of the program
  std::uint64_t pictureDigest = 0;
  std::shared_ptr<const Pixels> pixels;  // only with keepPictures(true)
  std::shared_ptr<const SheetDrawing> drawing;  // likewise: what was drawn, where the screen recorded it
  std::array<std::string, kTextRows> rows;
  // Shown with the echo layer (its last state at the wait): the picture is the layered one, and
  // these are the rows the layer printed, each as it stands on the screen.
  bool echo = false;
  std::vector<std::string> echoRows;
};

struct SheetRun {
  int item = 0;
  bool essay = false;       // the item is an essay: its pages go on the handout as text
  NamedValues inputs;
  NamedValues refused;      // typed and refused, as typed
  bool leftAtPrompt = false;  // the key script ended while the run waited at one of its prompts
  std::vector<SheetScreen> screens;
};

// The value named `name` among `values`, or nothing.
std::optional<double> findValue(const NamedValues& values, std::string_view name);

// What the record may hold, counted as it grows; a run past it stops (MessageId::SheetTooLong).
inline constexpr std::size_t kMaxSheetRecordBytes = std::size_t{256} << 20;

// The worksheet's side of a run's outputs: it keeps what is published and the pictures of the
// waits, and ignores the dumps and the trace.
class WorksheetRecord : public RunOutput {
 public:
  // Each showing of a diagram's picture, as it is kept: its number and its pixels.
  // With it, what was drawn (incomplete where the screen did not record its drawing).
  using PictureTap = std::function<void(long showing, const Pixels& pixels, const SheetDrawing& drawing)>;
  void setPictureTap(PictureTap tap) { tap_ = std::move(tap); }
  // Keeps each screen's pixels in the record too (for tests that look at them).
  void keepPictures(bool keep) { keepPictures_ = keep; }
  // Has the screen keep what is drawn as steps, for the sheet to redraw its diagrams from.
  void keepDrawing(bool keep) { keepDrawing_ = keep; }
  // `limit` bytes instead of kMaxSheetRecordBytes (for tests).
  void limitBytes(std::size_t limit) { limit_ = limit; }

  // As a run's output:
  void published(Publication what, std::string_view name, double value, const Screen& screen) override;
  void waitBegins(int number, PauseKind kind, const Screen& screen) override;
  void animationFrame(const Screen& screen, std::int64_t) override { animationFrame(screen); }
  std::shared_ptr<const void> heldAtWait() const override { return place(); }
  void backTo(const std::shared_ptr<const void>& held) override {
    backTo(*static_cast<const Place*>(held.get()));
  }
  void runEnded(bool stoppedEarly, const Screen& screen) override { finish(screen, stoppedEarly); }
  bool keepsPublications() const override { return true; }
  bool keepsDrawing() const override { return keepDrawing_; }

  // The program waits for the space bar with this on the screen.
  void spaceWait(const Screen& screen);
  // One frame of an animation has been shown: `screen` as it was through the frame delay.
  void animationFrame(const Screen& screen);
  // Going back: what the record holds of the run at the wait under way (its place in the runs,
  // the screen and values under way, the wait's own screen), taken once the wait's pause has
  // begun. The run played again up to a wait publishes nothing; the record takes up from here
  // when that wait is shown again (backTo), and the screens kept meanwhile stay, to be replaced
  // in their places as they are shown again.
  struct Place;
  std::shared_ptr<const Place> place() const;
  // The teacher stepped back to the wait where `place` was taken.
  void backTo(const Place& place);
  // The program waits for the user: at a prompt (a line of input) or not.
  void pauseBegins(bool atPrompt);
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
  std::size_t keep(SheetScreen shown);
  void layer(bool drawn, const Screen& screen);
  bool sameAsLast(const SheetScreen& last, const SheetScreen& shown) const;
  void keepAnimationLeft(const Screen& screen);

  void count(const SheetScreen& shown);
  void show(SheetScreen& shown, const Pixels& pixels, const SheetDrawing& drawing);

  PictureTap tap_;
  bool keepPictures_ = false;
  bool keepDrawing_ = false;
  std::size_t limit_ = kMaxSheetRecordBytes;
  std::size_t bytes_ = 0;
  long showings_ = 0;
  std::vector<SheetRun> runs_;
  bool reentered_ = false;  // gone back to a prompt of the current run: its input may be given again
  std::size_t reenterFrom_ = 0;  // the runs there were at that prompt
  int pausesSinceBack_ = 0;
  std::size_t current_ = 0;  // the run the screens go to: the last one, or one gone back into
  std::string screenName_;
  NamedValues screenValues_;
  int waitsOfScreen_ = 0;
  long framesOfScreen_ = 0;
  bool leftByKey_ = false;                // the screen's animation is left by a key, not at a wait
  std::shared_ptr<Pixels> lastFrame_;     // its last frame so far (shared with a place kept)
  SheetDrawing lastFrameDrawing_;
  NamedValues lastFrameValues_;
  // The picture of the wait to come, taken before its prompt was printed.
  bool hasPicture_ = false;
  bool pictureGraphics_ = true;
  std::shared_ptr<Pixels> picture_;
  SheetDrawing pictureDrawing_;
  using TextRows = std::array<std::string, kTextRows>;
  std::shared_ptr<const TextRows> pictureRows_ = std::make_shared<const TextRows>();  // shared with places kept
  int unnamed_ = 0;
  // The wait under way, where the echo layer may be switched on: its screen's place in its run,
  // and while the layer is on, the screen as it was kept without it.
  bool waitOpen_ = false;
  std::size_t waitRun_ = 0, waitScreen_ = 0;
  std::optional<SheetScreen> plainOfWait_;
  bool stoppedEarly_ = false;
  bool atPrompt_ = false;
  // Back at a space wait: the picture taken before its prompt is not kept in a place, and the
  // wait's screen stands as first kept, until the next picture.
  bool waitShownAgain_ = false;
};

}  // namespace orvelt
