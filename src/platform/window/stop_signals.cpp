/*
 * The handler only sets a flag, as little else is allowed inside one; once set, the flag stays
 * set.
 */
#include "platform/window/stop_signals.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t signalled = 0;

void OnSignal(int) {
    signalled = 1;
}
}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignalled() {
    return signalled != 0;
}
