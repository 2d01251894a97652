// The option parser on any command line (arguments split at NUL bytes): it refuses with a
// message the edition has words for, or gives options that hang together.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"
#include "fuzz_check.h"
#include "text/catalogue.h"
#include "text/command_line_texts.h"

using namespace orvelt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0') arguments.emplace_back();
    else arguments.back().push_back(static_cast<char>(data[i]));
  }
  try {
    const Options o = parseOptions(arguments);
    FUZZ_CHECK(!(o.keys && o.keysFile));
    FUZZ_CHECK(o.scale >= 0 && o.scale <= 16);
    FUZZ_CHECK(o.headless || (!o.keys && !o.keysFile && !o.dumpDirectory));
    FUZZ_CHECK(!o.headless || (!o.fullscreen && o.scale == 0));
    const long long micros = parseClock(o.clock);
    FUZZ_CHECK(micros >= 0 && micros < 24LL * 3600 * 1000000);
  } catch (const UsageError& e) {
    const auto id = static_cast<std::size_t>(e.message().id);
    FUZZ_CHECK(id < static_cast<std::size_t>(kMessageCount));
    FUZZ_CHECK(!fillBlanks(catalogue().commandLine.messages[id], e.message().words).empty());
  }
  return 0;
}
