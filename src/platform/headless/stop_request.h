#pragma once
// SIGINT and SIGTERM in a headless run: the handler only notes the signal; the run stops at its
// next step (a wait, a frame, a piece of dump work handed over), removes what it was writing and
// says where it got to.

namespace orvelt {

// Installs the handlers. A signal that the program was started with set to be ignored (a
// background job's SIGINT) stays ignored.
void catchStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();
// Forgets a noted signal (for tests that run the program in their own process).
void clearStopSignal();

// Thrown where a noted signal stops the run.
struct StopRequested {};

// Throws StopRequested once a signal has been noted.
inline void stopIfRequested() {
  if (stopSignal() != 0) throw StopRequested{};
}

}  // namespace orvelt
