#pragma once
// What a run hands to each of its outputs (the dump files, the worksheet) as it goes: the screen
// at every pause and every frame, the trace of events, what the program publishes of what it
// shows, and the run's end. A backend that makes outputs feeds them all alike, through this; an
// output takes what it needs and ignores the rest.
#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/backend.h"
#include "platform/screen.h"

namespace orvelt {

class RunOutput {
 public:
  virtual ~RunOutput() = default;

  // Pause `number` (from 1), or a shot: the screen as it is presented when the program begins to
  // wait (black while the teacher blanked it).
  virtual void snapshot(int /*number*/, const Screen&) {}
  // One line of the trace of events ("cue ...", "pause ...", "back", "end ...").
  virtual void trace(std::string_view /*line*/) {}
  // One frame delay of an animation has ended; `screen` is what it showed for those `ticks` of the clock.
  virtual void animationFrame(const Screen&, std::int64_t /*ticks*/) {}
  // Pause `number` waits for the user (`kind`); `screen` is what it shows, before any blanking. The
  // frames since the wait before were one animation, and this is where it ended.
  virtual void waitBegins(int /*number*/, PauseKind, const Screen&) {}
  // Going back: what this output holds of the run at the wait whose pause has just begun (null:
  // nothing). The run played again up to an earlier wait is handed nothing; when that wait is
  // shown again the output takes up from what it held there (backTo).
  virtual std::shared_ptr<const void> heldAtWait() const { return nullptr; }
  virtual void backTo(const std::shared_ptr<const void>& /*held*/) {}
  // What the program tells of what it shows (Publication), with the screen as it is then.
  virtual void published(Publication, std::string_view /*name*/, double /*value*/, const Screen&) {}
  // Whether this output keeps what is published (then a run played again publishes every step again).
  virtual bool keepsPublications() const { return false; }
  // Whether this output needs what is drawn as steps (the screen then records its drawing).
  virtual bool keepsDrawing() const { return false; }
  // The most pauses this output can number; a run past it stops (MessageId::TooManyPauses).
  virtual int mostPauses() const { return INT_MAX; }
  // The run is over (`stoppedEarly`: the key script ran out): what the output makes of the whole
  // run is made now, before the trace's last line.
  virtual void runEnded(bool /*stoppedEarly*/, const Screen&) {}
  // After the trace's last line: everything is written when this returns; throws if something
  // could not be.
  virtual void close() {}
  // The run stops short (`how`: "failed", "interrupted"): what is still being written goes, the
  // trace ends after the last pause whose files are all complete, with "end <how>". Returns that
  // pause's number (0 if none; `reached` where the output keeps no files). Reports nothing.
  virtual int abandon(std::string_view /*how*/, int reached) { return reached; }
};

}  // namespace orvelt
