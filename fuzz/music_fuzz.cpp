// The music-string parser on any text: a string is refused at a position inside it, or gives
// tones of finite, non-negative lengths; octave and length stay in their ranges either way.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/music.h"

using namespace orvelt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  MusicState state;
  // Two strings in a row, split at the first NUL: the second starts from what the first left.
  const std::size_t split = std::min(all.find('\0'), all.size());
  for (const std::string_view music : {all.substr(0, split), all.substr(std::min(split + 1, all.size()))}) {
    try {
      for (const Tone& t : state.parse(music)) {
        FUZZ_CHECK(std::isfinite(t.frequency) && t.frequency >= 0);
        FUZZ_CHECK(std::isfinite(t.totalSeconds) && t.totalSeconds > 0 && t.totalSeconds <= 60);
        FUZZ_CHECK(t.soundSeconds >= 0 && t.soundSeconds <= t.totalSeconds);
      }
    } catch (const MusicError& e) {
      FUZZ_CHECK(e.position() <= music.size());  // at the end: a number was missing
    }
    FUZZ_CHECK(state.octave() >= 0 && state.octave() <= 6);
    FUZZ_CHECK(state.length() >= 1 && state.length() <= 64);
  }
  return 0;
}
