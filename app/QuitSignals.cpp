#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace quit_signals {
namespace {

// Lock-free, so reading and writing it from a handler is safe.
std::atomic<int> pending{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnSignal(int signo) {
    int none = 0;
    pending.compare_exchange_strong(none, signo);
}

}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the next signal of the kind takes its default action.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signo : {SIGINT, SIGTERM, SIGHUP}) sigaction(signo, &action, nullptr);
}

int Pending() { return pending.load(); }

int ExitStatus(int signo) { return 128 + signo; }

void Clear() { pending.store(0); }

}  // namespace quit_signals
