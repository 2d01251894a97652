#pragma once
// The program in a web page, compiled to WebAssembly: the page's canvas, its key events and Web
// Audio. Each wait yields to the browser (the build uses Asyncify), so the program keeps its
// blocking shape while the page goes on painting and taking keys. The page side of this adapter
// is web_page.js.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace orvelt {

class WebBackend : public Backend {
 public:
  // `title` names the page, as the window's title names the window.
  explicit WebBackend(std::string_view title);

  void attach(Screen& screen, Keyboard& keyboard) override;
  std::int64_t now() override;
  void waitUntil(std::int64_t micros) override;
  void waitForKey() override;
  void pollKeys() override;
  void play(std::string_view music, const std::vector<Tone>& tones) override;
  void pauseBegins(PauseKind kind) override;
  void frameDelayEnded() override;
  void waitShownAgain() override;
  void blanked(bool on) override;
  void whereabouts(const Whereabouts& where) override;
  // The page's title for where the lesson stands (none: the title given at the start throughout).
  void titleWith(std::string (*titleOf)(const Whereabouts&)) { titleOf_ = titleOf; }

  // The `keys` of the page's address, as typed there (empty when there are none).
  std::string addressKeys();
  // The `lesson` of the page's address: a lesson plan, its lines separated by ";" (empty: none).
  std::string addressLesson();
  // Keys to press at the start, each one when the program reads or waits on the keyboard, as the
  // headless runner presses a script's keys. Each is a key's text as the program reads it.
  void typeAtStart(std::vector<std::string> keys);
  // The address's keys cannot be used: the page says so in one line and the program starts as usual.
  enum class KeysRefused { TooLong, Unusable };
  void refuseAddressKeys(KeysRefused why, std::string_view detail);

  // The program has ended: the page clears its screen and says how to start again. `failure`
  // is the message of a fault, or empty after a confirmed exit.
  void programEnded(std::string_view failure);

 private:
  void present(bool force);
  // Moves the page's waiting key events into the keyboard; true if any was a key press.
  bool drainKeys();
  // Presses the next of the start keys; false when none is left.
  bool typeStartKey();

  Screen* screen_ = nullptr;
  Keyboard* keyboard_ = nullptr;
  std::uint64_t presentedVersion_ = ~0ULL;
  // The time of day when the program started, and the page's steady clock from then on, as the
  // windowed program does: the pace holds when the system time is set, days count on past midnight.
  std::int64_t startOfDay_ = 0;
  double startedMillis_ = 0;
  std::vector<std::uint8_t> rgba_;
  std::vector<std::string> startKeys_;
  std::size_t nextStartKey_ = 0;
  bool blank_ = false;  // the teacher blanked the picture: black is presented
  std::string (*titleOf_)(const Whereabouts&) = nullptr;
  std::string title_;
  // Whether an animation runs since the last pause.
  bool animating_ = false;
  bool showWhole_ = false;  // the whole screen at the next present (the picture came back from black)
};

}  // namespace orvelt
