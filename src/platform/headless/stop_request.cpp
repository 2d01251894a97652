/*
 * Keeps the first stop signal in one flag, which the run polls through stopSignal; the handler
 * only stores a number, as little else is allowed inside one.
 */
#include "platform/headless/stop_request.h"

#include <signal.h>

#include <csignal>

namespace orvelt {

namespace {

volatile std::sig_atomic_t noted = 0;

void note(int signal) {
  if (noted == 0) noted = signal;  // the first signal is the one the status tells
}

void catchUnlessIgnored(int signal) {
  struct sigaction current {};
  // With a null new action, sigaction only reads the current one.
  if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = &note;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls that can be restarted resume rather than fail with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void catchStopSignals() {
  catchUnlessIgnored(SIGINT);
  catchUnlessIgnored(SIGTERM);
  catchUnlessIgnored(SIGHUP);
}

void ignoreWriteSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int stopSignal() { return noted; }

void clearStopSignal() { noted = 0; }

}  // namespace orvelt
