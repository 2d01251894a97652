#pragma once
// The screen, keyboard, clock and tone generator as the program sees them, on top of one backend.
// The steering of the run (going back, freezing, moving on, the lesson plan) is the steering's
// own (run_steering.h): the keyboard, the line editor and the waits ask it at each key.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/music.h"
#include "platform/number_entry.h"
#include "platform/run_steering.h"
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
  std::string readKey() { return steering_.readKey(); }
  // The oldest key already in the buffer, or "": the keyboard is not read again.
  std::string takeKey();
  // Returns on the next key press, any key, even when keys are already waiting; removes none.
  void waitForKeyPress();
  // One prompt of a space wait (`first` for its first, where the wait begins): waits for a key
  // press and takes a key. True for the space bar and the keys of next (they empty the buffer);
  // false for any other key. Back throws StepBack, Escape throws LeaveToMenu; the Pause key does
  // nothing. A key that `layer` takes (the echo layer's toggle) has done its work there and then:
  // the wait goes on, with no new prompt and no new pause.
  using LayerKey = RunSteering::LayerKey;
  bool awaitSpace(bool first, LayerKey* layer = nullptr) { return steering_.awaitSpace(first, layer); }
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
  void delay(float seconds) { steering_.delay(seconds); }

  // Sound: plays a music string to its end.
  void play(std::string_view music) { steering_.play(music); }

  // What a screen publishes (see Publication), for the outputs; nothing while the run is played
  // again unseen up to an earlier wait (the outputs take up from what they held there).
  void publish(Publication what, std::string_view name, double value) { steering_.publish(what, name, value); }

  // The longest line the user can type.
  static constexpr std::size_t kMaxEntryLength = 255;

  // Steering: every wait of the run is counted, and the keys the program took are kept, so that
  // the run can be played again up to any earlier wait.
  using RunMark = RunSteering::RunMark;
  RunMark mark() const { return steering_.mark(); }
  // Bytes the steering keeps of the run so far (the journal, the waits, the restart points).
  std::size_t keptBytes() const { return steering_.keptBytes(); }
  // What going back keeps beside that (the screens of the passes' starts); past the limit the run
  // stops with MessageId::TooLongToKeep.
  static constexpr std::size_t kKeptLimitMiB = RunSteering::kKeptLimitMiB;
  void keptElsewhere(std::size_t bytes) { steering_.keptElsewhere(bytes); }

  // A long animation that runs until a key keeps a restart point now and then: its whole state,
  // the screen and the journal's place, so that going back past it plays it again from there, not
  // from its start. Called at the same place of each frame with the state as bytes; true when
  // the state was put back from a restart point (while playing again).
  using AnimationRestart = RunSteering::AnimationRestart;
  bool restartPoint(AnimationRestart& at, void* state, std::size_t size) {
    return steering_.restartPoint(at, state, size);
  }
  using LoopRestart = RunSteering::LoopRestart;
  bool loopRestartPoint(LoopRestart& at, void* state, std::size_t size) {
    return steering_.loopRestartPoint(at, state, size);
  }

  // A lesson plan: for each item in the lesson its number and the answers its prompts take, in
  // the order the prompts come (with the 0 that leaves a part that asks again).
  using PlanLine = RunSteering::PlanLine;
  void setLessonPlan(std::vector<PlanLine> plan) { steering_.setLessonPlan(std::move(plan)); }
  // The main loop tells whose prompts come next: the menu's, or those of the item chosen there
  // (`isItem` false for a choice that is no item, such as the exit).
  void menuShown() { steering_.menuShown(); }
  // `item` 0 for a choice that is no item; `screens` its number of screens (0 where it varies).
  void itemChosen(int item, int screens) { steering_.itemChosen(item, screens); }
  // An animation is over: its wait (or prompt) comes. Ends an animation played on unseen.
  void animationOver() { steering_.animationOver(); }
  // Plays the run again from `from` (a mark of this run, where the state was as it is now) without
  // waiting, sounding or presenting, until wait `target` begins; the backend then shows that
  // wait again, with the last cue before it.
  void replayTo(RunMark from, std::size_t target) { steering_.replayTo(from, target); }
  bool replaying() const { return steering_.replaying(); }

 private:
  Entry lineInput(std::string_view prompt, EntryKind kind);
  // The line editor: echoes what is typed, asking the steering what each key does.
  std::u32string editLine();

  RunSteering steering_;
};

// The platform the program runs on; installed by the program's entry (or a test).
Platform& platform();
void installPlatform(Platform* platform);

}  // namespace orvelt
