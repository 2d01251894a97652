// How long going back takes: a walk through every item (bench/walk-en.keys, without its exit),
// then Page Up at every wait, from the last to the first of the run. For each, the real time from
// the moment the key is pressed to the moment the wait shown again is complete and waiting (where
// a window presents it): the headless runner, so that no display is needed, with the clock of
// this machine. Prints each time, then the median and the longest.
//
//   orvelt_back_latency KEYS_FILE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "shell/program.h"

namespace {

using Clock = std::chrono::steady_clock;

class TimedBackend : public orvelt::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  std::vector<double> millis;

  void waitForKey() override {
    pressed_ = Clock::now();
    HeadlessBackend::waitForKey();
  }
  void waitShownAgain() override {
    again_ = true;
    HeadlessBackend::waitShownAgain();
  }
  void play(std::string_view music, const std::vector<orvelt::Tone>& tones) override {
    // The cue of the wait shown again sounds after its picture is there: the time stops before it.
    stop();
    HeadlessBackend::play(music, tones);
  }
  void pauseBegins(orvelt::PauseKind kind) override {
    stop();
    HeadlessBackend::pauseBegins(kind);
  }

 private:
  void stop() {
    if (!again_) return;
    again_ = false;
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed_).count());
  }
  Clock::time_point pressed_;
  bool again_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvelt_back_latency KEYS_FILE\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string keys = text.str();
  while (!keys.empty() && (keys.back() == '\n' || keys.back() == '\r')) keys.pop_back();
  // The walk ends with the exit question answered: stop at the menu before it instead.
  const std::string exitKeys = "0\\n\\n";
  if (keys.size() >= exitKeys.size() && keys.compare(keys.size() - exitKeys.size(), exitKeys.size(), exitKeys) == 0)
    keys.resize(keys.size() - exitKeys.size());
  for (int k = 0; k < 200; ++k) keys += "{pgup}";

  TimedBackend backend(orvelt::parseKeyScript(keys), 12LL * 3600 * 1'000'000, nullptr);
  orvelt::RunProgram(backend);
  if (backend.millis.empty()) {
    std::fprintf(stderr, "orvelt_back_latency: no wait was shown again\n");
    return 1;
  }
  for (std::size_t k = 0; k < backend.millis.size(); ++k)
    std::printf("back %3zu: %7.3f ms\n", k + 1, backend.millis[k]);
  std::vector<double> sorted = backend.millis;
  std::sort(sorted.begin(), sorted.end());
  std::printf("%zu waits shown again: median %.3f ms, longest %.3f ms\n", sorted.size(), sorted[sorted.size() / 2],
              sorted.back());
  return 0;
}
