#pragma once
// The key buffer between the backend, which feeds it, and the program, which reads it.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace orvelt {

// Keys as the program reads them: a character as UTF-8 text ("a", "\r" for Enter, "\b" for
// Backspace, "\x1b" for Escape), or two characters, NUL and a scan code, for keys without one.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kEscape = "\x1b";
inline std::string scanCode(std::uint8_t code) { return std::string(1, '\0') + static_cast<char>(code); }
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

 private:
  std::deque<std::string> buffer_;
  std::uint64_t presses_ = 0;
};

}  // namespace orvelt
