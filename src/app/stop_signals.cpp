#include "app/stop_signals.h"

#include <csignal>

namespace app {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t received = 0;
struct sigaction previous[2];

void note(int signal) {
    received = signal;
}

}  // namespace

StopSignals::StopSignals() {
    received = 0;
    for (int i = 0; i < 2; ++i) {
        struct sigaction action {};
        action.sa_handler = note;
        sigemptyset(&action.sa_mask);
        // Interrupted waits (the frame pacing's sleep) resume; the loop looks at the flag anyway.
        action.sa_flags = SA_RESTART;
        sigaction(kSignals[i], &action, &previous[i]);
    }
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

int StopSignals::requested() const {
    return received;
}

}  // namespace app
