#pragma once
// The steering of a run: every wait is counted and the keys the program took are kept (the
// journal), so that the run can be played again, unseen, up to any earlier wait; an animation can
// be frozen, stepped, moved on from, blanked or left; a lesson plan gives the answers that Next
// enters at the prompts. The platform's screen, line editor and keyboard ask it at each key.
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
#include "platform/screen.h"
#include "platform/wait_pictures.h"

namespace orvelt {

class RunSteering {
 public:
  RunSteering(Screen& onScreen, Keyboard& keys, MusicState& tones, Backend& outside)
      : screen(onScreen), keyboard(keys), music(tones), backend(outside) {}

  // The oldest waiting key, or "" when none: never waits. Only an animation that runs until a
  // key comes reads the keyboard so; there a key of next reads as a space, Page Up and the other
  // keys of back step back to the wait before the animation, Escape leaves to the menu, and the
  // Pause key or a click freezes the animation (and reads as "").
  std::string readKey();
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

  // A line input's wait begins, its prompt printed: counted, and its pause told to the backend.
  void lineWaitBegins(PauseKind kind);
  // The line editor's next key while the run is played again.
  std::string replayedLineKey();
  // What a key does at a line input, with nothing typed yet (`nothingTyped`) or after: Back and
  // Escape act at once (they throw); Next enters an answer, or does nothing when there is none;
  // any other key is kept and edits the line.
  struct LineKey {
    enum class Kind { Edit, Ignore, Answer } kind = Kind::Edit;
    std::string answer;  // for Answer: the text to enter, a character at a time (typed), then Enter
  };
  LineKey lineKey(const std::string& key, bool nothingTyped);
  // One character of an answer entered by Next.
  void typed(const std::string& key) { journal_.taken(key); }
  // The answer entered by Next has been printed: it stays on the screen a moment, then Enter.
  void answerShown();
  // The line was entered (`accepted` when it is an entry of the kind asked for).
  void lineEntered(const std::string& line, bool accepted);

  // The animations' delay: waits while clock - t0 < seconds, sleeping from tick to tick. The
  // Pause key or a click freezes the animation here: no delay ends until the next such press,
  // and Right or Page Down lets exactly one more frame through.
  void delay(float seconds);
  // Sound: plays a music string to its end (not while played again or moved on from unseen).
  void play(std::string_view music);
  // What a screen publishes (see Publication), for the outputs; nothing while the run is played
  // again unseen up to an earlier wait (the outputs take up from what they held there).
  void publish(Publication what, std::string_view name, double value);

  struct RunMark {
    std::size_t waits = 0;     // waits begun so far
    std::size_t inputs = 0;    // keys taken so far
    std::size_t planNext = 0;  // the lesson plan's line that Next at the menu enters
  };
  RunMark mark() const { return {waits_.size(), journal_.position(), planNext_}; }
  // Bytes the steering keeps of the run so far (the journal, the waits, the restart points).
  std::size_t keptBytes() const;
  static constexpr std::size_t kKeptLimitMiB = 256;
  void keptElsewhere(std::size_t bytes);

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

  struct PlanLine {
    std::int16_t item = 0;
    std::vector<std::string> answers;
  };
  void setLessonPlan(std::vector<PlanLine> plan) { plan_ = std::move(plan); }
  void menuShown();
  void itemChosen(int item, int screens);
  void animationOver() { skipping_ = false; }
  void replayTo(RunMark from, std::size_t target);
  bool replaying() const { return journal_.replaying(); }

 private:
  Screen& screen;
  Keyboard& keyboard;
  MusicState& music;
  Backend& backend;

  std::string takeKey() { return keyboard.take().value_or(""); }
  float clockSeconds();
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
    std::shared_ptr<const void> outputs = nullptr;  // what the outputs held there
  };
  std::vector<WaitStart> waits_;
  WaitPictures waitPictures_;  // the screen at each wait, for going back without drawing
  LoopRestarts loopRestarts_;
  // While playing again: the waits from where the replay began to the wait gone back to, as they
  // were, for a restart point that goes on from a later round.
  std::vector<WaitStart> replayedWaits_;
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
  // A wait for the user begins: counted, and where a replay ends.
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
  // What the outputs held at the waits played again, from the wait `replayFrom_` on.
  std::size_t replayFrom_ = 0;
  std::vector<std::shared_ptr<const void>> replayedOutputs_;
  void keepOutputsOfWait();
  // While playing again: the last cue since the wait before, and the tone generator's state
  // before it, so that it sounds again exactly as it did.
  std::string cueBeforeWait_;
  MusicState musicBeforeCue_;
  bool frozen_ = false;
  bool pollsKeys_ = false;  // the animation since the last wait reads the keyboard
};

}  // namespace orvelt
