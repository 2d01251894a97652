#pragma once
// The key script of a headless run: each character one key press, with the escapes \n (Enter),
// \b (Backspace), \e (Escape), \\ (a backslash) and the tokens {shift}, {frames N} and {shot}.
// A real line break in the script is Enter as well.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user_message.h"

namespace orvelt {

struct ScriptStep {
  enum class Kind { Key, Shift, Shot };
  Kind kind = Kind::Key;
  std::string key;                  // Kind::Key: the key's text as the program reads it
  std::optional<long> afterFrames;  // pressed only after this many frame delays
};

// A script the runner cannot use is an unusable argument.
class KeyScriptError : public UsageError {
 public:
  using UsageError::UsageError;
};

std::vector<ScriptStep> parseKeyScript(std::string_view script);

}  // namespace orvelt
