#pragma once
// The screen, keyboard, clock and tone generator as the program sees them, on top of one backend.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/input_journal.h"
#include "platform/keyboard.h"
#include "platform/loop_restarts.h"
#include "platform/music.h"
#include "platform/number_entry.h"
#include "platform/screen.h"
#include "platform/wait_pictures.h"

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
    std::size_t waits = 0;     // waits begun so far
    std::size_t inputs = 0;    // keys taken so far
    std::size_t planNext = 0;  // the lesson plan's line that Next at the menu enters
  };
  RunMark mark() const { return {waits_.size(), journal_.position(), planNext_}; }
  // Bytes the steering keeps of the run so far (the journal, the waits, the restart points).
  std::size_t keptBytes() const;
  // What going back keeps beside that (the screens of the passes' starts); past the limit the run
  // stops with MessageId::TooLongToKeep.
  static constexpr std::size_t kKeptLimitMiB = 256;
  void keptElsewhere(std::size_t bytes);

  // A long animation that runs until a key keeps a restart point now and then: its whole state,
  // the screen and the journal's place, so that going back past it plays it again from there, not
  // from its start. Called at the same place of each frame with the state as bytes; true when
  // the state was put back from a restart point (while playing again).
  struct AnimationRestart {
    bool begun = false;
    std::size_t waits = 0;
    InputJournal::Place start;
    long frames = 0;
  };
  bool restartPoint(AnimationRestart& at, void* state, std::size_t size);
  // An item that asks again and again keeps a restart point at the top of each round: its state,
  // the screen and the run's place, so that going back to a wait late in a long stretch of rounds
  // plays the run again from the round that holds the wait. As restartPoint, with the state as
  // bytes; true when it was put back (while playing again).
  struct LoopRestart {
    bool begun = false;
    LoopRestarts::Loop loop;
  };
  bool loopRestartPoint(LoopRestart& at, void* state, std::size_t size);

  // A lesson plan: for each item in the lesson its number and the answers its prompts take, in
  // the order the prompts come (with the 0 that leaves a part that asks again).
  struct PlanLine {
    std::int16_t item = 0;
    std::vector<std::string> answers;
  };
  void setLessonPlan(std::vector<PlanLine> plan) { plan_ = std::move(plan); }
  // The main loop tells whose prompts come next: the menu's, or those of the item chosen there
  // (`isItem` false for a choice that is no item, such as the exit).
  void menuShown();
  // `item` 0 for a choice that is no item; `screens` its number of screens (0 where it varies).
  void itemChosen(int item, int screens);
  // An animation is over: its wait (or prompt) comes. Ends an animation played on unseen.
  void animationOver() { skipping_ = false; }
  // Plays the run again from `from` (a mark of this run, where the state was as it is now) without
  // waiting, sounding or presenting, until wait `target` begins; the backend then shows that
  // wait again, with the last cue before it.
  void replayTo(RunMark from, std::size_t target);
  bool replaying() const { return journal_.replaying(); }

 private:
  Entry lineInput(std::string_view prompt, EntryKind kind);
  std::u32string editLine();
  // A wait for the user begins: counted, and where a replay ends.
  // Back from the current wait (`fromWait`) or from the animation after it: to the wait before,
  // or nothing at the run's first wait.
  void stepBack(bool fromWait);
  // After keys came during an animation: freezes on Pause or a click and holds while frozen (then
  // true); the other keys that steer are dropped (but for an animation that reads the keyboard).
  bool steerAnimation();
  void holdFrozen();
  // The picture black until the next key press, which brings it back and does nothing else.
  void blankUntilNextKey();
  // What a key does there; none of these waits (so the browser edition keeps them small).
  std::string steerPolled();
  // Next at a line input with nothing typed: the answer given here before Back came here, else the
  // plan's; nothing when there is neither.
  struct Answer {
    std::string text;
    bool fromPlan = false;  // the menu's choice of the plan's next item
  };
  std::optional<Answer> answerForNext() const;
  // The answers given at the line inputs from wait `target` on, before going back there.
  void rememberAnswersFrom(std::size_t target);
  // An answer entered by Next stays on the screen a moment before it is entered.
  void holdAnswer();
  bool steerAtSpaceWait(const std::string& key);
  [[noreturn]] void leaveToMenu();
  // What the key that ends a hold does: frozen still after a step of one frame, or not.
  void endHold(const std::string& key);

  InputJournal journal_;
  struct WaitStart {
    std::size_t position;  // the journal's position where the wait began
    bool line;             // a line input
  };
  std::vector<WaitStart> waits_;
  WaitPictures waitPictures_;  // the screen at each wait, for going back without drawing
  LoopRestarts loopRestarts_;
  // While playing again: the waits from where the replay began to the wait gone back to, as they
  // were, for a restart point that goes on from a later round.
  std::vector<WaitStart> replayedWaits_;
  std::size_t replayedFrom_ = 0;
  struct Restart {
    std::size_t waits;  // of the animation it belongs to, with `start`
    InputJournal::Place start, place;
    std::shared_ptr<const PackedScreen> screen;
    MusicState music;
    std::vector<unsigned char> state;
  };
  std::vector<Restart> restarts_;  // the latest of each long animation
  std::size_t keptElsewhere_ = 0;
  void checkKept() const;
  void beginWait(bool line);
  // Answers given at line inputs ahead of the wait gone back to, by wait.
  std::vector<std::optional<Answer>> remembered_;
  std::vector<PlanLine> plan_;
  enum class PromptRole { Menu, Item, Other };
  PromptRole role_ = PromptRole::Other;
  std::size_t planNext_ = 0;
  std::optional<std::size_t> planLine_;  // the plan's line of the item under way
  std::size_t planAnswer_ = 0;          // its next answer
  bool entryFromPlan_ = false;          // the line just entered came from the plan
  bool skipping_ = false;               // Next in an animation: the rest is played unseen
  bool spaceEndsHold_ = false;          // the space bar ended a hold: the next poll takes it
  Backend::Whereabouts where_;          // told to the backend as it changes
  void tellWhereabouts();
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
