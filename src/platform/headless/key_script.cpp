#include "platform/headless/key_script.h"

#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"

namespace orvelt {

namespace {

// A piece of the script as a message shows it: on one line, cut short when it is long.
std::string shown(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  std::size_t i = 0;
  // The limit counts bytes but whole characters are appended, so a four-byte character begun at 39
  // bytes gives 43 before the dots.
  while (i < text.size() && out.size() < kLongest) {
    const std::size_t length = std::max<std::size_t>(1, wellFormedUtf8Length(text.substr(i)));
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) out += '?';
    else out.append(text.substr(i, length));
    i += length;
  }
  if (i < text.size()) out += "...";
  return out;
}

void requireWellFormed(std::string_view script) {
  std::size_t i = 0;
  while (i < script.size()) {
    const std::size_t length = wellFormedUtf8Length(script.substr(i));
    // A length of 0 marks a malformed sequence; throwing here also keeps the loop from standing
    // still. The message gets the byte offset, counted from 0.
    if (length == 0) throw KeyScriptError(MessageId::KeyScriptNotUtf8, {std::to_string(i)});
    i += length;
  }
}

// The keys without a character that a script names (those that steer a lesson); "" for no such name.
std::string_view namedKey(std::string_view name) {
  const std::optional<keys::KeyRow> row = keys::keyNamedInScripts(name);
  return row ? row->key : std::string_view{};
}

std::int32_t parseFrames(std::string_view token) {
  // Skips "frames ", which the caller has already matched.
  const std::string_view number = token.substr(7);
  long n = -1;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
  // On overflow from_chars still moves past all the digits and leaves n at -1, so a number too
  // long for a long counts as whole and is reported as too many frames. "12x", "-5" and an empty
  // number end up as malformed.
  const bool whole = !number.empty() && end == number.data() + number.size();
  if (whole && (error == std::errc::result_out_of_range || (error == std::errc() && n > kMaxScriptFrames)))
    throw KeyScriptError(MessageId::KeyScriptTooManyFrames, {shown(number), std::to_string(kMaxScriptFrames)});
  if (!whole || error != std::errc() || n < 0)
    throw KeyScriptError(MessageId::KeyScriptMalformedFrames, {shown(token)});
  return static_cast<std::int32_t>(n);
}

}  // namespace

ScriptStep ScriptStep::keyPress(std::string_view text) {
  ScriptStep step;
  // A step holds at most four bytes, enough for any one UTF-8 character; longer text is cut.
  step.keyLength = static_cast<std::uint8_t>(std::min(text.size(), step.keyBytes.size()));
  std::memcpy(step.keyBytes.data(), text.data(), step.keyLength);
  return step;
}

std::vector<ScriptStep> parseKeyScript(std::string_view script) {
  if (script.size() > kMaxKeyScriptBytes)
    throw KeyScriptError(MessageId::KeyScriptTooLarge, {std::to_string(kMaxKeyScriptBytes)});
  requireWellFormed(script);
  std::vector<ScriptStep> steps;
  steps.reserve(script.size());  // at most one step a byte: no growth beyond that
  std::int32_t pendingFrames = ScriptStep::kUntimed;
  long long totalFrames = 0;
  // Gives the pending count to this step alone: in "{frames 5}ab" the a waits for 5 frame delays
  // and the b is untimed. Shift and shot steps take a count in the same way.
  const auto add = [&](ScriptStep step) {
    step.frames = pendingFrames;
    pendingFrames = ScriptStep::kUntimed;
    steps.push_back(step);
  };
  const auto token = [](ScriptStep::Kind kind) {
    ScriptStep step;
    step.kind = kind;
    return step;
  };
  std::size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (c == '\\') {
      if (i + 1 >= script.size()) throw KeyScriptError(MessageId::KeyScriptLoneBackslash);
      const char e = script[i + 1];
      std::string_view key;
      if (e == 'n') key = keys::kEnter;
      else if (e == 'b') key = keys::kBackspace;
      else if (e == 'e') key = keys::kEscape;
      else if (e == '\\') key = "\\";
      else throw KeyScriptError(MessageId::KeyScriptUnknownEscape,
                                {shown(script.substr(i + 1, wellFormedUtf8Length(script.substr(i + 1))))});
      add(ScriptStep::keyPress(key));
      i += 2;
    } else if (c == '{') {
      // A token ends on its line: a brace left open does not swallow the lines after it.
      const std::size_t close = script.find_first_of("}\r\n", i);
      if (close == std::string_view::npos || script[close] != '}')
        throw KeyScriptError(MessageId::KeyScriptUnclosedBrace);
      const std::string_view name = script.substr(i + 1, close - i - 1);
      if (name == "shift") {
        add(token(ScriptStep::Kind::Shift));
      } else if (name == "shot") {
        add(token(ScriptStep::Kind::Shot));
      } else if (const std::string_view key = namedKey(name); !key.empty()) {
        add(ScriptStep::keyPress(key));
      } else if (name.substr(0, 7) == "frames ") {
        const std::int32_t frames = parseFrames(name);
        // Two counts with no step between them are refused, not added up. {frames 0} counts as
        // pending too, since untimed is -1, and its step stays a timed one that pollKeys leaves
        // alone.
        if (pendingFrames != ScriptStep::kUntimed) throw KeyScriptError(MessageId::KeyScriptTwoFrames);
        pendingFrames = frames;
        totalFrames += frames;
      } else {
        throw KeyScriptError(MessageId::KeyScriptUnknownToken, {shown(name)});
      }
      i = close + 1;
    } else if (c == '\n' || c == '\r') {
      // A real line break (a key script file) is Enter too, CR LF as one.
      add(ScriptStep::keyPress(keys::kEnter));
      // "\r\n" gives one Enter, but "\n\r" gives two.
      i += c == '\r' && i + 1 < script.size() && script[i + 1] == '\n' ? 2 : 1;
    } else {
      const std::size_t length = wellFormedUtf8Length(script.substr(i));  // checked above: 1 to 4
      add(ScriptStep::keyPress(script.substr(i, length)));
      i += length;
    }
  }
  // A count still pending here has no step left to delay.
  if (pendingFrames != ScriptStep::kUntimed) throw KeyScriptError(MessageId::KeyScriptFramesAtEnd);
  // However the frames are spread, a run is held to a length it can finish.
  if (totalFrames > kMaxScriptFramesTotal)
    throw KeyScriptError(MessageId::KeyScriptFramesTotal,
                         {std::to_string(totalFrames), std::to_string(kMaxScriptFramesTotal)});
  return steps;
}

}  // namespace orvelt
