#pragma once
// The key script of a headless run: each character one key press, with the escapes \n (Enter),
// \b (Backspace), \e (Escape), \\ (a backslash) and the tokens {shift}, {frames N}, {shot} and the
// keys that steer a lesson: {pgup}, {pgdn}, {left}, {right}, {up}, {down}, {freeze} (the Pause
// key) and {click} (a left click on the picture).
// A real line break in the script is Enter as well. The script is UTF-8 text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user_message.h"

namespace orvelt {

// The largest script a run takes, and the longest wait a {frames N} may ask for. Small enough that
// any script within them ends within a minute (bench/bounded-work.sh): played forward, an item's
// rounds cost a fraction of a millisecond a key, and at 1 MiB item 9 took minutes.
inline constexpr std::size_t kMaxKeyScriptBytes = std::size_t{128} << 10;
inline constexpr long kMaxScriptFrames = 1'000'000;
// The most frames all the {frames N} of one script may ask for together.
inline constexpr long long kMaxScriptFramesTotal = 4'000'000;

// One step of a script, kept small: a long script costs a few times its own size.
struct ScriptStep {
  enum class Kind : std::uint8_t { Key, Shift, Shot };
  static constexpr std::int32_t kUntimed = -1;

  Kind kind = Kind::Key;
  std::uint8_t keyLength = 0;
  std::array<char, 4> keyBytes{};  // Kind::Key: the key's text as the program reads it
  std::int32_t frames = kUntimed;  // pressed only after this many frame delays

  static ScriptStep keyPress(std::string_view text);
  std::string key() const { return std::string(keyBytes.data(), keyLength); }
  std::optional<long> afterFrames() const {
    return frames == kUntimed ? std::nullopt : std::optional<long>(frames);
  }
};

// A script the runner cannot use is an unusable argument.
class KeyScriptError : public UsageError {
 public:
  using UsageError::UsageError;
};

// Reads the whole script before the run starts, so that a fault anywhere in it refuses the run.
std::vector<ScriptStep> parseKeyScript(std::string_view script);

}  // namespace orvelt
