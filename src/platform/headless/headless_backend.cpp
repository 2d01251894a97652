#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/clock.h"
#include "platform/headless/stop_request.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/user_message.h"

namespace orvelt {

namespace {

// Clock ticks counted on across midnight, where the clock itself starts again at 0.
std::int64_t ticksSinceDayZero(std::int64_t micros) {
  static const std::int64_t ticksPerDay = ticksAt(kMicrosPerDay - 1) + 1;
  const std::int64_t day = micros >= 0 ? micros / kMicrosPerDay : (micros - kMicrosPerDay + 1) / kMicrosPerDay;
  return day * ticksPerDay + ticksAt(micros);
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<ScriptStep> script, std::int64_t startMicros, RunOutput* output,
                                 LiveTrace* live)
    : script_(std::move(script)), now_(startMicros), live_(live) {
  addOutput(output);
  if (live_) live_->start(startMicros);
}

void HeadlessBackend::addOutput(RunOutput* output) {
  if (output) outputs_.push_back(output);
}

void HeadlessBackend::trace(const std::string& line) {
  for (RunOutput* output : outputs_) output->trace(line);
  if (live_) live_->write(line, now_);
}

void HeadlessBackend::attach(Screen& screen, Keyboard& keyboard) {
  screen_ = &screen;
  keyboard_ = &keyboard;
  const bool drawing = std::any_of(outputs_.begin(), outputs_.end(), [](const RunOutput* o) { return o->keepsDrawing(); });
  if (drawing) screen.recordDrawing(true);
}

bool HeadlessBackend::keepsPublications() const {
  return std::any_of(outputs_.begin(), outputs_.end(), [](const RunOutput* o) { return o->keepsPublications(); });
}

// Only a frame delay waits on the clock: its first wait is where it began.
void HeadlessBackend::waitUntil(std::int64_t micros) {
  stopIfRequested();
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
      stopIfRequested();  // a long row of shots is a row of steps, each a place to stop
      dump("shot");
      break;
  }
}

// The program waits on the keyboard: whatever count of frames was pending no longer matters.
void HeadlessBackend::waitForKey() {
  stopIfRequested();
  while (!scriptDone()) {
    const ScriptStep& step = script_[next_++];
    fire(step);
    if (step.kind != ScriptStep::Kind::Shot) return;
  }
  throw InputEnded{};
}

// The program reads the keyboard without waiting: a key not timed by frames is pressed now.
void HeadlessBackend::pollKeys() {
  stopIfRequested();
  while (!scriptDone() && !script_[next_].afterFrames()) {
    const ScriptStep& step = script_[next_++];
    fire(step);
    if (step.kind != ScriptStep::Kind::Shot) return;
  }
  // Nothing left to press and nothing waiting: an endless animation would run on forever.
  if (scriptDone() && keyboard_->empty()) throw InputEnded{};
}

void HeadlessBackend::frameDelayEnded() {
  stopIfRequested();
  // The screen stays as it is through the delay: that is the frame it showed.
  const std::int64_t start = delayStart_.value_or(now_);
  delayStart_.reset();
  const std::int64_t ticks = ticksSinceDayZero(now_) - ticksSinceDayZero(start);
  for (RunOutput* output : outputs_) output->animationFrame(*screen_, ticks);
  ++framesSinceStep_;
  ++framesSincePause_;
  ++totalFrames_;
  while (!scriptDone() && script_[next_].afterFrames() &&
         framesSinceStep_ >= *script_[next_].afterFrames())
    fire(script_[next_++]);
}

// Counted with the frames of its pause, but neither shown nor timed: the keys timed by frames
// come after frames that are seen.
void HeadlessBackend::frameDelaySkipped() {
  stopIfRequested();
  ++framesSincePause_;
  ++totalFrames_;
}

void HeadlessBackend::waitShownAgain() { trace("back"); }

// What each output holds at the wait, in the outputs' order (null where one holds nothing).
std::shared_ptr<const void> HeadlessBackend::outputsAtWait() {
  auto held = std::make_shared<std::vector<std::shared_ptr<const void>>>();
  for (const RunOutput* output : outputs_) held->push_back(output->heldAtWait());
  return held;
}

void HeadlessBackend::outputsBackTo(const std::shared_ptr<const void>& held) {
  if (!held) return;
  const auto& each = *static_cast<const std::vector<std::shared_ptr<const void>>*>(held.get());
  for (std::size_t i = 0; i < outputs_.size() && i < each.size(); ++i)
    if (each[i]) outputs_[i]->backTo(each[i]);
}

void HeadlessBackend::play(std::string_view music, const std::vector<Tone>& tones) {
  stopIfRequested();
  trace("cue " + std::string(music));
  now_ += static_cast<std::int64_t>(std::llround(totalSeconds(tones) * 1e6));
}

void HeadlessBackend::pauseBegins(PauseKind kind) {
  stopIfRequested();
  dump(PauseKindName(kind));
  delayStart_.reset();
  for (RunOutput* output : outputs_) output->waitBegins(pauses_, kind, *screen_);
}

void HeadlessBackend::dump(std::string_view kind) {
  for (const RunOutput* output : outputs_)
    if (pauses_ >= output->mostPauses())
      throw MessageError(MessageId::TooManyPauses, {std::to_string(output->mostPauses())});
  ++pauses_;
  static const Screen black;
  for (RunOutput* output : outputs_) output->snapshot(pauses_, blanked_ ? black : *screen_);
  if (!outputs_.empty() || live_) trace(pauseLine(pauses_, kind, framesSincePause_));
  framesSincePause_ = 0;
}

void HeadlessBackend::published(Publication what, std::string_view name, double value) {
  for (RunOutput* output : outputs_) output->published(what, name, value, *screen_);
}

void HeadlessBackend::finish(std::string_view how) {
  for (RunOutput* output : outputs_) output->runEnded(how == "keys", *screen_);
  trace("end " + std::string(how));
  for (RunOutput* output : outputs_) output->close();
}

int HeadlessBackend::abandon(std::string_view how) {
  if (live_) {
    try {
      live_->write("end " + std::string(how), now_);
    } catch (const MessageError&) {
      // The failure that stopped the run is the one reported.
    } catch (const StopRequested&) {
      // A stop signal while the line waited for a reader that does not read: the run ends as it is.
    }
  }
  int complete = pauses_;
  for (RunOutput* output : outputs_) complete = std::min(complete, output->abandon(how, pauses_));
  return complete;
}

}  // namespace orvelt
