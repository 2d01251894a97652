// The whole program, in this process, on a fuzzed key script: every item, every prompt and every
// animation the keys reach. An animation is cut off after a budget of frames, so that one input
// cannot run for long; a script the reader refuses ends the run before it starts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "shell/program.h"

using namespace orvelt;

namespace {

constexpr long kFrameBudget = 4000;

class BudgetedBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void frameDelayEnded() override {
    HeadlessBackend::frameDelayEnded();
    if (totalFrames() > kFrameBudget) throw InputEnded{};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<ScriptStep> script;
  try {
    script = parseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const KeyScriptError&) {
    return 0;
  }
  BudgetedBackend backend(std::move(script), 12LL * 3600 * 1000000, nullptr);
  const ProgramEnd end = RunProgram(backend);
  FUZZ_CHECK(end == ProgramEnd::Exit || end == ProgramEnd::InputEnded);
  return 0;
}
