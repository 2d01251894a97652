/*
 * Holds the last caught stop signal in one flag: the handler only stores its number, and the run
 * reads it between steps.
 */
#include "platform/headless/stop_request.h"

#include <signal.h>

#include <csignal>

namespace orvelt {

namespace {

volatile std::sig_atomic_t noted = 0;

void note(int signal) { noted = signal; }

void catchUnlessIgnored(int signal) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = &note;
  sigemptyset(&action.sa_mask);
  // System calls that can restart go on after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void catchStopSignals() {
  catchUnlessIgnored(SIGINT);
  catchUnlessIgnored(SIGTERM);
}

int stopSignal() { return noted; }

void clearStopSignal() { noted = 0; }

}  // namespace orvelt
