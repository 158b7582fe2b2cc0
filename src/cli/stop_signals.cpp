#include "stop_signals.h"

#include <csignal>
#include <ctime>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t stopSignal = 0;
// When the first signal came; touched only by the handler, which runs with
// every stop signal blocked, so it never races with itself.
long long firstSignalMs = 0;

long long MonotonicMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void OnStopSignal(int signal)
{
    const long long now = MonotonicMs();
    if (stopSignal == 0) {
        firstSignalMs = now;
        stopSignal = signal;
        return;
    }
    if (now - firstSignalMs < kStopAgainMs)
        return;  // the first stop, delivered once more
    // A real second request: the signal's own action ends the program once
    // this handler returns and the signal is unblocked.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace

void CatchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool StopSignalled()
{
    return stopSignal != 0;
}
