// The key-script reader on any bytes: a script is refused with a message of one line, or read as
// at most one step a byte, each key one well-formed character (or a named key that steers a lesson,
// NUL and its scan code) and each wait within its bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/headless/key_script.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "text/catalogue.h"
#include "text/command_line_texts.h"

using namespace orvelt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  try {
    const std::vector<ScriptStep> steps = parseKeyScript(script);
    FUZZ_CHECK(steps.size() <= script.size());
    for (const ScriptStep& step : steps) {
      if (step.kind == ScriptStep::Kind::Key) {
        const std::string key = step.key();
        const bool character = !key.empty() && wellFormedUtf8Length(key) == key.size();
        FUZZ_CHECK(character || keys::steers(key));
      }
      FUZZ_CHECK(step.frames >= ScriptStep::kUntimed && step.frames <= kMaxScriptFrames);
    }
  } catch (const KeyScriptError& e) {
    const std::string line =
        fillBlanks(catalogue().commandLine.messages[static_cast<std::size_t>(e.message().id)], e.message().words);
    FUZZ_CHECK(!line.empty() && line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
    FUZZ_CHECK(line.size() < 200);
  }
  return 0;
}
