/*
 * Keeps the latest stop signal in a flag the run can poll; the handler does one store, which is
 * safe inside a signal handler.
 */
#include "platform/StopSignals.h"

#include <csignal>

namespace rw {

namespace {
volatile std::sig_atomic_t received = 0;

extern "C" void OnStopSignal(int sig) {
    received = sig;
}
} // namespace

void StopSignals::Install() {
    received = 0;
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

int StopSignals::Received() {
    return received;
}

} // namespace rw
