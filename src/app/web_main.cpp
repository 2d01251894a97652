// The entry of the browser edition: the same program as the windowed one, on the page's backend.
// A link may carry keys to type at the start (`?keys=8%5Cn0.6%5Cn`), in the notation of the
// headless runner's key scripts, read by the same parser so that both always agree.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/web/web_backend.h"
#include "shell/program.h"
#include "text/catalogue.h"
#include "text/command_line_texts.h"

namespace {

using orvelt::WebBackend;

// Enough for any diagram's keys, small enough that a link stays a link.
constexpr std::size_t kMaxAddressKeys = 1000;

std::size_t characterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A message in the edition's words.
std::string worded(const orvelt::UserMessage& message) {
  const auto& wordings = orvelt::catalogue().commandLine.messages;
  return orvelt::fillBlanks(wordings[static_cast<std::size_t>(message.id)], message.words);
}

// The keys of a script, or nothing when it holds more: a link has no use for the timing and dump
// tokens of a headless run.
std::optional<std::vector<std::string>> keysOfScript(const std::string& script) {
  std::vector<std::string> keys;
  for (const orvelt::ScriptStep& step : orvelt::parseKeyScript(script)) {
    if (step.kind != orvelt::ScriptStep::Kind::Key || step.afterFrames()) return std::nullopt;
    keys.push_back(step.key());
  }
  return keys;
}

void typeAddressKeys(WebBackend& backend) {
  const std::string script = backend.addressKeys();
  if (script.empty()) return;
  if (characterCount(script) > kMaxAddressKeys) {
    backend.refuseAddressKeys(WebBackend::KeysRefused::TooLong,
                              "the keys of a link are at most " + std::to_string(kMaxAddressKeys) + " characters");
    return;
  }
  try {
    std::optional<std::vector<std::string>> keys = keysOfScript(script);
    if (keys) backend.typeAtStart(std::move(*keys));
    else backend.refuseAddressKeys(WebBackend::KeysRefused::Unusable, "{shift}, {frames N} or {shot} in a link");
  } catch (const orvelt::KeyScriptError& e) {
    backend.refuseAddressKeys(WebBackend::KeysRefused::Unusable, worded(e.message()));
  }
}

}  // namespace

int main() {
  using namespace orvelt;
  WebBackend backend("ORVELT (" + std::string(catalogue().editionName) + ")");
  typeAddressKeys(backend);
  try {
    RunProgram(backend);
    backend.programEnded("");
  } catch (const MessageError& e) {
    backend.programEnded(worded(e.message()));
  } catch (const std::exception& e) {
    backend.programEnded(e.what());
  }
  return 0;
}
