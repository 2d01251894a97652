#pragma once
// The key buffer between the backend, which feeds it, and the program, which reads it.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace orvelt {

// Keys as the program reads them: a character as UTF-8 text ("a", "\r" for Enter, "\b" for
// Backspace, "\x1b" for Escape), or two characters, NUL and a scan code, for keys without one.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kEscape = "\x1b";
inline std::string scanCode(std::uint8_t code) { return std::string(1, '\0') + static_cast<char>(code); }

// The PC scan codes of the keys without a character that the program knows by name. Every backend
// sends these (the browser page too), so each key means the same everywhere.
inline constexpr std::uint8_t kScanHome = 71;
inline constexpr std::uint8_t kScanUp = 72;
inline constexpr std::uint8_t kScanPageUp = 73;
inline constexpr std::uint8_t kScanLeft = 75;
inline constexpr std::uint8_t kScanRight = 77;
inline constexpr std::uint8_t kScanEnd = 79;
inline constexpr std::uint8_t kScanDown = 80;
inline constexpr std::uint8_t kScanPageDown = 81;
inline constexpr std::uint8_t kScanInsert = 82;
inline constexpr std::uint8_t kScanDelete = 83;
inline constexpr std::uint8_t kScanF1 = 59;  // F1 to F10 follow on
inline constexpr std::uint8_t kScanF12 = 134;
// Beyond the PC's codes: the Pause key, and a left click (or a tap) on the picture.
inline constexpr std::uint8_t kScanFreeze = 240;
inline constexpr std::uint8_t kScanClick = 241;
// Never pressed: in the journal of a run, the mark of a line the lesson plan entered.
inline constexpr std::uint8_t kScanPlanAnswer = 242;

namespace detail {
template <std::uint8_t code>
inline constexpr char kScanKey[2] = {'\0', static_cast<char>(code)};
}  // namespace detail
inline constexpr std::string_view kPageUp{detail::kScanKey<kScanPageUp>, 2};
inline constexpr std::string_view kPageDown{detail::kScanKey<kScanPageDown>, 2};
inline constexpr std::string_view kUp{detail::kScanKey<kScanUp>, 2};
inline constexpr std::string_view kDown{detail::kScanKey<kScanDown>, 2};
inline constexpr std::string_view kLeft{detail::kScanKey<kScanLeft>, 2};
inline constexpr std::string_view kRight{detail::kScanKey<kScanRight>, 2};
inline constexpr std::string_view kFreeze{detail::kScanKey<kScanFreeze>, 2};
inline constexpr std::string_view kClick{detail::kScanKey<kScanClick>, 2};

// What a key does when the teacher steers a lesson with it.
enum class Steer {
  None,    // an ordinary key
  Next,    // Page Down, Right, Down: on as the space bar
  Back,    // Page Up, Left, Up: back to the wait before
  Leave,   // Escape: to the main menu
  Freeze,  // the Pause key: holds an animation, and lets it go again
  Click,   // a left click or tap on the picture: next at a wait, freeze in an animation
};
Steer steerOf(const std::string& key);
inline bool steers(const std::string& key) { return steerOf(key) != Steer::None; }
// A clicker's blank-screen key: b, B or the full stop.
inline bool blanks(const std::string& key) { return key == "b" || key == "B" || key == "."; }
}  // namespace keys

class Keyboard {
 public:
  // Like the PC's own buffer: fifteen keys, further keys are lost until the program reads.
  static constexpr std::size_t kCapacity = 15;

  // A key was pressed (any key, Shift included): ends a wait for a key press.
  void notePress() { ++presses_; }
  // A key's text arrives in the buffer.
  void push(std::string key);
  // Both at once, for keys whose press and text come together.
  void press(std::string key) {
    notePress();
    push(std::move(key));
  }

  std::optional<std::string> take();
  bool empty() const { return buffer_.empty(); }
  std::size_t size() const { return buffer_.size(); }
  std::uint64_t presses() const { return presses_; }
  void clear() { buffer_.clear(); }

  // The oldest key in the buffer for which `wanted` holds, taken out of it; nothing when there is
  // none. The keys before it and after it stay, in their order.
  std::optional<std::string> takeFirst(bool (*wanted)(const std::string& key));
  // The oldest key that steers, taken out of the buffer with the keys typed before it (they were
  // meant for a state the steering leaves); the keys behind it stay, in their order.
  std::optional<std::string> takeSteering(bool (*alsoWanted)(const std::string& key) = nullptr);

 private:
  std::deque<std::string> buffer_;
  std::uint64_t presses_ = 0;
};

}  // namespace orvelt
