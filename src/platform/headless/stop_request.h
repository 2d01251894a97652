#pragma once
// The signals that end a headless run: SIGINT, SIGTERM and SIGHUP only note the signal in one stop
// flag; the run stops at its next step (a wait, a frame, a file, a page of the worksheet, a piece
// of dump work handed over), removes what it was writing and says where it got to. SIGPIPE and
// SIGXFSZ are ignored, so that a write to a reader that went away or past the file size limit
// fails (EPIPE, EFBIG) and is reported like any failed write.

namespace orvelt {

// Installs the handlers. A signal that the program was started with set to be ignored (a
// background job's SIGINT, nohup's SIGHUP) stays ignored.
void catchStopSignals();
// Ignores SIGPIPE and SIGXFSZ (both editions, window too): writes fail instead of killing the run.
void ignoreWriteSignals();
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
