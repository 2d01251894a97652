#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace orvelt {

namespace {

// Clock ticks counted on across midnight, where the clock itself starts again at 0.
std::int64_t ticksSinceDayZero(std::int64_t micros) {
  static const std::int64_t ticksPerDay = ticksAt(kMicrosPerDay - 1) + 1;
  const std::int64_t day = micros >= 0 ? micros / kMicrosPerDay : (micros - kMicrosPerDay + 1) / kMicrosPerDay;
  return day * ticksPerDay + ticksAt(micros);
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<ScriptStep> script, std::int64_t startMicros, DumpSink* sink)
    : script_(std::move(script)), now_(startMicros), sink_(sink) {}

void HeadlessBackend::attach(Screen& screen, Keyboard& keyboard) {
  screen_ = &screen;
  keyboard_ = &keyboard;
}

// Only a frame delay waits on the clock: its first wait is where it began.
void HeadlessBackend::waitUntil(std::int64_t micros) {
  if (!delayStart_) delayStart_ = now_;
  now_ = std::max(now_, micros);
}

void HeadlessBackend::fire(const ScriptStep& step) {
  framesSinceStep_ = 0;
  switch (step.kind) {
    case ScriptStep::Kind::Key:
      keyboard_->press(step.key());
      break;
    case ScriptStep::Kind::Shift:
      keyboard_->notePress();
      break;
    case ScriptStep::Kind::Shot:
      dump("shot");
      break;
  }
}

// The program waits on the keyboard: whatever count of frames was pending no longer matters.
void HeadlessBackend::waitForKey() {
  while (!scriptDone()) {
    const ScriptStep& step = script_[next_++];
    fire(step);
    if (step.kind != ScriptStep::Kind::Shot) return;
  }
  throw InputEnded{};
}

// The program reads the keyboard without waiting: a key not timed by frames is pressed now.
void HeadlessBackend::pollKeys() {
  while (!scriptDone() && !script_[next_].afterFrames()) {
    const ScriptStep& step = script_[next_++];
    fire(step);
    if (step.kind != ScriptStep::Kind::Shot) return;
  }
  // Nothing left to press and nothing waiting: an endless animation would run on forever.
  if (scriptDone() && keyboard_->empty()) throw InputEnded{};
}

void HeadlessBackend::frameDelayEnded() {
  // The screen stays as it is through the delay: that is the frame it showed.
  const std::int64_t start = delayStart_.value_or(now_);
  delayStart_.reset();
  if (sink_) sink_->animationFrame(*screen_, ticksSinceDayZero(now_) - ticksSinceDayZero(start));
  ++framesSinceStep_;
  ++framesSincePause_;
  ++totalFrames_;
  while (!scriptDone() && script_[next_].afterFrames() &&
         framesSinceStep_ >= *script_[next_].afterFrames())
    fire(script_[next_++]);
}

void HeadlessBackend::play(std::string_view music, const std::vector<Tone>& tones) {
  if (sink_) sink_->trace("cue " + std::string(music));
  now_ += static_cast<std::int64_t>(std::llround(totalSeconds(tones) * 1e6));
}

void HeadlessBackend::pauseBegins(PauseKind kind) {
  dump(PauseKindName(kind));
  delayStart_.reset();
  if (sink_) sink_->animationEnds(pauses_, *screen_);
}

void HeadlessBackend::dump(std::string_view kind) {
  ++pauses_;
  if (sink_) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", pauses_);
    sink_->snapshot(pauses_, *screen_);
    sink_->trace("pause " + std::string(number) + " " + std::string(kind) +
                 " frames=" + std::to_string(framesSincePause_));
  }
  framesSincePause_ = 0;
}

void HeadlessBackend::finish(std::string_view how) {
  if (!sink_) return;
  sink_->trace("end " + std::string(how));
  sink_->close();
}

}  // namespace orvelt
