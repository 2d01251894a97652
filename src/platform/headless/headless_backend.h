#pragma once
// A run without window or sound: keys come from a script, the clock is virtual and jumps ahead
// by exactly what each wait would take, and what the run shows goes to its outputs (the dump files,
// a worksheet: run_output.h), all fed alike. Same keys, same output.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/key_script.h"
#include "platform/live_trace.h"
#include "platform/output/run_output.h"

namespace orvelt {

class HeadlessBackend : public Backend {
 public:
  // `output` may be null: then the run has none yet (addOutput). `live` may be null: then no trace
  // is written as the run goes. A stop signal (stop_request.h) ends the run at its next step with
  // StopRequested.
  HeadlessBackend(std::vector<ScriptStep> script, std::int64_t startMicros, RunOutput* output,
                  LiveTrace* live = nullptr);
  // One more output, fed after those before it; before the run begins.
  void addOutput(RunOutput* output);

  void attach(Screen& screen, Keyboard& keyboard) override;
  std::int64_t now() override { return now_; }
  void waitUntil(std::int64_t micros) override;
  void waitForKey() override;
  void pollKeys() override;
  void play(std::string_view music, const std::vector<Tone>& tones) override;
  void pauseBegins(PauseKind kind) override;
  void frameDelayEnded() override;
  void frameDelaySkipped() override;
  void answerShown() override { delayStart_.reset(); }
  void blanked(bool on) override { blanked_ = on; }
  void waitShownAgain() override;
  void published(Publication what, std::string_view name, double value) override;
  bool keepsPublications() const override;
  std::shared_ptr<const void> outputsAtWait() override;
  void outputsBackTo(const std::shared_ptr<const void>& held) override;

  // The run is over ("exit" or "keys"): each output makes what it makes of the whole run
  // (RunOutput::runEnded), the trace's closing line follows ("end exit", "end keys"), and the
  // outputs close.
  void finish(std::string_view how);
  // The run stops short ("failed", "interrupted"): see RunOutput::abandon. Returns the last pause
  // whose files are all complete.
  int abandon(std::string_view how);

  long totalFrames() const { return totalFrames_; }
  int pauses() const { return pauses_; }

 private:
  bool scriptDone() const { return next_ >= script_.size(); }
  void fire(const ScriptStep& step);
  void dump(std::string_view kind);
  void trace(const std::string& line);

  std::vector<ScriptStep> script_;
  std::size_t next_ = 0;
  std::int64_t now_;
  std::vector<RunOutput*> outputs_;
  LiveTrace* live_;
  Screen* screen_ = nullptr;
  Keyboard* keyboard_ = nullptr;
  std::optional<std::int64_t> delayStart_;  // when the frame delay under way began
  long framesSinceStep_ = 0;   // frame delays since the last key press or shot
  long framesSincePause_ = 0;  // frame delays since the last dump
  long totalFrames_ = 0;
  int pauses_ = 0;
  bool blanked_ = false;  // a shot then shows black
};

}  // namespace orvelt
