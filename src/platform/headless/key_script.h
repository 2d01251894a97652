#pragma once
// The key script of a headless run: each character one key press, with the escapes \n (Enter),
// \b (Backspace), \e (Escape), \\ (a backslash) and the tokens {shift}, {frames N} and {shot}.
// A real line break in the script is Enter as well.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvelt {

struct ScriptStep {
  enum class Kind { Key, Shift, Shot };
  Kind kind = Kind::Key;
  std::string key;                  // Kind::Key: the key's text as the program reads it
  std::optional<long> afterFrames;  // pressed only after this many frame delays
};

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<ScriptStep> parseKeyScript(std::string_view script);

}  // namespace orvelt
