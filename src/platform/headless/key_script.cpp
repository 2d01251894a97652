#include "platform/headless/key_script.h"

#include <charconv>

#include "platform/keyboard.h"

namespace orvelt {

namespace {

std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<ScriptStep> parseKeyScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  std::optional<long> pendingFrames;
  const auto add = [&](ScriptStep step) {
    step.afterFrames = pendingFrames;
    pendingFrames.reset();
    steps.push_back(std::move(step));
  };
  std::size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (c == '\\') {
      if (i + 1 >= script.size()) throw KeyScriptError(MessageId::KeyScriptLoneBackslash);
      const char e = script[i + 1];
      std::string key;
      if (e == 'n') key = keys::kEnter;
      else if (e == 'b') key = keys::kBackspace;
      else if (e == 'e') key = keys::kEscape;
      else if (e == '\\') key = "\\";
      else throw KeyScriptError(MessageId::KeyScriptUnknownEscape, {std::string(1, e)});
      add({ScriptStep::Kind::Key, key, {}});
      i += 2;
    } else if (c == '{') {
      const std::size_t close = script.find('}', i);
      if (close == std::string_view::npos) throw KeyScriptError(MessageId::KeyScriptUnclosedBrace);
      const std::string_view token = script.substr(i + 1, close - i - 1);
      if (token == "shift") {
        add({ScriptStep::Kind::Shift, "", {}});
      } else if (token == "shot") {
        add({ScriptStep::Kind::Shot, "", {}});
      } else if (token.substr(0, 7) == "frames ") {
        const std::string_view number = token.substr(7);
        long n = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || n < 0)
          throw KeyScriptError(MessageId::KeyScriptMalformedFrames, {std::string(token)});
        if (pendingFrames) throw KeyScriptError(MessageId::KeyScriptTwoFrames);
        pendingFrames = n;
      } else {
        throw KeyScriptError(MessageId::KeyScriptUnknownToken, {std::string(token)});
      }
      i = close + 1;
    } else if (c == '\n' || c == '\r') {
      // A real line break (a key script file) is Enter too, CR LF as one.
      add({ScriptStep::Kind::Key, keys::kEnter, {}});
      i += c == '\r' && i + 1 < script.size() && script[i + 1] == '\n' ? 2 : 1;
    } else {
      const std::size_t length = std::min(utf8Length(static_cast<unsigned char>(c)), script.size() - i);
      add({ScriptStep::Kind::Key, std::string(script.substr(i, length)), {}});
      i += length;
    }
  }
  if (pendingFrames) throw KeyScriptError(MessageId::KeyScriptFramesAtEnd);
  return steps;
}

}  // namespace orvelt
