/*
 * Turns SIGTERM and SIGINT into a flag to be polled later, since a signal handler may do little
 * more than set a sig_atomic_t.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace app {

namespace {
volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int) { stopSignalled = 1; }
}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignalled() { return stopSignalled != 0; }

}  // namespace app
