#pragma once
// The screen, keyboard, clock and tone generator as the program sees them, on top of one backend.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/input_journal.h"
#include "platform/keyboard.h"
#include "platform/music.h"
#include "platform/number_entry.h"
#include "platform/screen.h"

namespace orvelt {

class Platform {
 public:
  explicit Platform(Backend& backend);

  Screen screen;
  Keyboard keyboard;
  MusicState music;
  Backend& backend;

  // Keyboard
  // The oldest waiting key, or "" when none: never waits. Only an animation that runs until a
  // key comes reads the keyboard so; there a key of next reads as a space, Page Up and the other
  // keys of back step back to the wait before the animation, Escape leaves to the menu, and the
  // Pause key or a click freezes the animation (and reads as "").
  std::string readKey();
  // The oldest key already in the buffer, or "": the keyboard is not read again.
  std::string takeKey();
  // Returns on the next key press, any key, even when keys are already waiting; removes none.
  void waitForKeyPress();
  // One prompt of a space wait (`first` for its first, where the wait begins): waits for a key
  // press and takes a key. True for the space bar and the keys of next (they empty the buffer);
  // false for any other key. Back throws StepBack, Escape throws LeaveToMenu; the Pause key does
  // nothing. A key that `layer` takes (the echo layer's toggle) has done its work there and then:
  // the wait goes on, with no new prompt and no new pause.
  struct LayerKey {
    // True when the key was the layer's.
    virtual bool take(const std::string& key) = 0;

   protected:
    ~LayerKey() = default;
  };
  bool awaitSpace(bool first, LayerKey* layer = nullptr);
  // Line input: prints the prompt, echoes the typing, ends on Enter and moves to the next row;
  // refuses what is not an entry of the kind with "Redo from start" and asks again.
  std::int16_t inputInteger(std::string_view prompt);
  float inputNumber(std::string_view prompt);
  std::string inputText(std::string_view prompt);

  // Clock: seconds since midnight, in ticks of about 1/18.2 s.
  float clockSeconds();
  // The animations' delay: waits while clock - t0 < seconds, sleeping from tick to tick. The
  // Pause key or a click freezes the animation here: no delay ends until the next such press,
  // and Right or Page Down lets exactly one more frame through.
  void delay(float seconds);

  // Sound: plays a music string to its end.
  void play(std::string_view music);

  // The longest line the user can type.
  static constexpr std::size_t kMaxEntryLength = 255;

  // Steering: every wait of the run is counted, and the keys the program took are kept, so that
  // the run can be played again up to any earlier wait.
  struct RunMark {
    std::size_t waits = 0;   // waits begun so far
    std::size_t inputs = 0;  // keys taken so far
  };
  RunMark mark() const { return {waits_.size(), journal_.position()}; }
  // Plays the run again from `from` (a mark of this run, where the state was as it is now) without
  // waiting, sounding or presenting, until wait `target` begins; the backend then shows that
  // wait again, with the last cue before it.
  void replayTo(RunMark from, std::size_t target);
  bool replaying() const { return journal_.replaying(); }

 private:
  Entry lineInput(std::string_view prompt, EntryKind kind);
  std::u32string editLine();
  // A wait for the user begins: counted, and where a replay ends.
  void beginWait();
  // Back from the current wait (`fromWait`) or from the animation after it: to the wait before,
  // or nothing at the run's first wait.
  void stepBack(bool fromWait);
  // After keys came during an animation: freezes on Pause or a click and holds while frozen (then
  // true); the other keys that steer are dropped (but for an animation that reads the keyboard).
  bool steerAnimation();
  void holdFrozen();
  // What a key does there; none of these waits (so the browser edition keeps them small).
  std::string steerPolled();
  bool steerAtSpaceWait(const std::string& key);
  [[noreturn]] void leaveToMenu();
  // What the key that ends a hold does: frozen still after a step of one frame, or not.
  void endHold(const std::string& key);

  InputJournal journal_;
  std::vector<std::size_t> waits_;  // the journal's position where each wait began
  std::optional<std::size_t> replayTarget_;
  // While playing again: the last cue since the wait before, and the tone generator's state
  // before it, so that it sounds again exactly as it did.
  std::string cueBeforeWait_;
  MusicState musicBeforeCue_;
  bool frozen_ = false;
  bool pollsKeys_ = false;  // the animation since the last wait reads the keyboard
};

// The platform the program runs on; installed by the program's entry (or a test).
Platform& platform();
void installPlatform(Platform* platform);

}  // namespace orvelt
