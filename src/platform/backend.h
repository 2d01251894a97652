#pragma once
// The one interface to the outside world. Everything that waits, presents the picture, takes
// keys or sounds a tone passes through here, so that a backend is a single adapter: a window,
// a scripted run with a virtual clock, a browser page.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/music.h"

namespace orvelt {

class Screen;
class Keyboard;

// What the program waits for at a pause.
enum class PauseKind { Space, Integer, Number, Text };

// The name of a kind of pause, as the trace and the browser page give it.
constexpr std::string_view PauseKindName(PauseKind kind) {
  switch (kind) {
    case PauseKind::Space: return "space";
    case PauseKind::Integer: return "int";
    case PauseKind::Number: return "number";
    case PauseKind::Text: return "text";
  }
  return "";
}

// What the program tells of what it shows, for a handout made from the run: the item chosen at
// the menu (value: its number; 0 while the menu is shown), an input of the item's run (the
// velocity typed, a length), a screen that begins (name: which one; value 1 when a key leaves its
// animation, 0 when it ends at a wait), a named value that screen is built from, and the moment
// the screen is the picture of the wait that follows (before the space-bar prompt is printed), an
// input typed and refused (out of its range; the value as typed), and that the item chosen is an
// essay (its pages are text).
enum class Publication { Item, Input, Screen, Value, Picture, Refused, Essay, Layer };

// Thrown from any wait when the user closes the window (or the program is told to stop).
struct ProgramQuit {};
// Thrown from a wait for keys when the backend has no more to give (a key script ran out).
struct InputEnded {};
// Thrown from a wait (or item 7's animation) when the teacher steps back: the main loop plays the
// run again up to wait `target` (counted from 0 over the whole run) and shows it.
struct StepBack {
  std::size_t target = 0;
};
// Thrown from a space wait (or item 7's animation) on Escape: the main loop shows the menu.
struct LeaveToMenu {};

class Backend {
 public:
  virtual ~Backend() = default;

  // Called once before the program starts.
  virtual void attach(Screen& screen, Keyboard& keyboard) = 0;

  // The time of day in microseconds; it keeps counting past midnight (the clock wraps it).
  virtual std::int64_t now() = 0;
  // Sleeps until the time `now()` reaches `micros`, presenting the picture and taking keys.
  virtual void waitUntil(std::int64_t micros) = 0;
  // Sleeps until at least one key press has reached the keyboard.
  virtual void waitForKey() = 0;
  // Hands over the keys that are already there, without waiting.
  virtual void pollKeys() = 0;
  // Sounds the tones of a music string and returns when the last one has ended.
  virtual void play(std::string_view music, const std::vector<Tone>& tones) = 0;

  // The program begins to wait for the user: a key press or a line of input.
  virtual void pauseBegins(PauseKind) {}
  // One frame delay of an animation has ended.
  virtual void frameDelayEnded() {}
  // One frame delay of an animation the teacher moved on from: played unseen, it takes no time.
  virtual void frameDelaySkipped() {}
  // An answer entered by Next has been shown its moment: the time waited is no frame's.
  virtual void answerShown() {}
  // The teacher blanked the picture (true) or brought it back (false): while blanked the picture
  // presented is black; the screen itself is kept.
  virtual void blanked(bool) {}
  // Where the lesson stands, for the window's title: the item (0 at the menu), its screen (the
  // space waits begun in it, at least 1), its number of screens (0 where that varies), and
  // whether an animation is frozen.
  struct Whereabouts {
    int item = 0, screen = 0, screens = 0;
    bool frozen = false;
    friend bool operator==(const Whereabouts&, const Whereabouts&) = default;
  };
  virtual void whereabouts(const Whereabouts&) {}
  // The teacher stepped back: the wait that begins next is one shown again.
  virtual void waitShownAgain() {}
  // The program tells what it shows (see Publication); a backend that makes no handout ignores it.
  virtual void published(Publication, std::string_view /*name*/, double /*value*/) {}
  // True when the backend keeps what is published (a handout).
  virtual bool keepsPublications() const { return false; }
  // Going back: what the outputs hold of the run at the wait whose pause has just begun (null for
  // none). The run played again up to an earlier wait publishes nothing; when that wait is shown
  // again the outputs take up from what they held there (outputsBackTo), as the screen and the
  // tone generator do.
  virtual std::shared_ptr<const void> outputsAtWait() { return nullptr; }
  virtual void outputsBackTo(const std::shared_ptr<const void>& /*held*/) {}
};

}  // namespace orvelt
