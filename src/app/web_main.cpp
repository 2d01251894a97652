// The entry of the browser edition: the same program as the windowed one, on the page's backend.
// A link may carry keys to type at the start (`?keys=8%5Cn0.6%5Cn`), in the notation of the
// headless runner's key scripts, read by the same parser so that both always agree.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/web/web_backend.h"
#include "shell/lesson_plan.h"
#include "shell/program.h"
#include "text/catalogue.h"
#include "text/command_line_texts.h"
#include "text/shell_texts.h"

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

// "ORVELT (English) — 6 · 3/8": where the lesson stands, in the edition's words.
std::string pageTitle(const orvelt::Backend::Whereabouts& where) {
  const orvelt::ShellTexts& texts = orvelt::catalogue().shell;
  const std::string base = "ORVELT (" + std::string(orvelt::catalogue().editionName) + ")";
  if (where.item == 0) return base;
  const std::string item = std::to_string(where.item), screen = std::to_string(where.screen);
  std::string title = where.screens > 0
                          ? orvelt::fillBlanks(texts.titleAtScreenOf, {base, item, screen, std::to_string(where.screens)})
                          : orvelt::fillBlanks(texts.titleAtScreen, {base, item, screen});
  if (where.frozen) title += texts.titleFrozen;
  return title;
}

// The lesson plan of the address, its lines separated by ";"; a line that does not fit throws.
std::vector<orvelt::Platform::PlanLine> addressPlan(WebBackend& backend) {
  std::string lesson = backend.addressLesson();
  if (characterCount(lesson) > kMaxAddressKeys)
    throw orvelt::UsageError(orvelt::MessageId::KeyScriptTooLarge, {std::to_string(kMaxAddressKeys)});
  for (char& c : lesson)
    if (c == ';') c = '\n';
  return orvelt::parseLessonPlan(lesson, "lesson");
}

int main() {
  using namespace orvelt;
  const std::string title = "ORVELT (" + std::string(catalogue().editionName) + ")";
  WebBackend backend(title);
  backend.titleWith(pageTitle);
  std::vector<Platform::PlanLine> plan;
  try {
    plan = addressPlan(backend);
  } catch (const MessageError& e) {
    // The plan's line that does not fit stands in place of the program.
    backend.programEnded(worded(e.message()));
    return 0;
  }
  typeAddressKeys(backend);
  try {
    RunProgram(backend, std::move(plan));
    backend.programEnded("");
  } catch (const MessageError& e) {
    backend.programEnded(worded(e.message()));
  } catch (const std::exception& e) {
    backend.programEnded(e.what());
  }
  return 0;
}
