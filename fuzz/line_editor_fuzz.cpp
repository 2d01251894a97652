// The line editor fed a stream of keys: characters as raw bytes (malformed text included, as a
// window system might send it), Enter, Backspace, Escape and keys without a character (those of back
// leave an empty line, to go back to the wait before). Whatever
// comes, an entry holds at most 255 characters the font shows, and the cursor stays on the grid.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/utf8.h"

using namespace orvelt;

namespace {

std::vector<ScriptStep> keysFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<ScriptStep> steps;
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t b = data[i++];
    switch (b) {
      case 1: steps.push_back(ScriptStep::keyPress(keys::kEnter)); break;
      case 2: steps.push_back(ScriptStep::keyPress(keys::kBackspace)); break;
      case 3: steps.push_back(ScriptStep::keyPress(keys::kEscape)); break;
      case 4:  // a key without a character: NUL and a scan code
        if (i < size) steps.push_back(ScriptStep::keyPress(keys::scanCode(data[i++])));
        break;
      case 5: {  // a key whose text is several bytes, taken as they come
        const std::size_t length = i < size ? 1 + data[i++] % 4 : 0;
        if (i + length <= size) {
          steps.push_back(ScriptStep::keyPress({reinterpret_cast<const char*>(data + i), length}));
          i += length;
        }
        break;
      }
      default: steps.push_back(ScriptStep::keyPress({reinterpret_cast<const char*>(data + i - 1), 1}));
    }
  }
  return steps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  HeadlessBackend backend(keysFrom(data + 1, size - 1), 0, nullptr);
  Platform machine(backend);
  machine.screen.locate(1 + data[0] % 30, 1 + data[0] / 30 % 40);
  try {
    for (int entry = 0;; ++entry) {
      switch (entry % 3) {
        case 0: machine.inputInteger("? "); break;
        case 1: machine.inputNumber("beta: "); break;
        default: {
          const std::u32string text = decodeUtf8(machine.inputText(""));
          FUZZ_CHECK(text.size() <= Platform::kMaxEntryLength);
          for (char32_t c : text) FUZZ_CHECK((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF));
        }
      }
      FUZZ_CHECK(machine.screen.row() >= 1 && machine.screen.row() <= 30);
      FUZZ_CHECK(machine.screen.column() == 1);
    }
  } catch (const InputEnded&) {
  } catch (const StepBack&) {
    // A key of back at an empty line leaves it, for the main loop (which this run has not) to go back.
  }
  return 0;
}
