// SPDX-License-Identifier: MIT
#include "output/ending_signals.h"

#include <atomic>
#include <csignal>

#include "output/unfinished_files.h"

namespace tsurphu::output {

namespace ending_signals {

namespace {

constexpr int ending[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::atomic<void (*)()> clean_up_hook{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free, "a signal handler reads the hook");

// No temporary file left, the caller's clean-up, then the signal again
// with its default action.
void on_ending(int sig) {
    unfinished_files::remove_all();
    if (void (*const hook)() = clean_up_hook.load()) hook();
    set_handler(sig, SIG_DFL);
    unblock(sig);
    raise(sig);
}

bool at_default(int sig) {
    struct sigaction now = {};
    return sigaction(sig, nullptr, &now) == 0 && (now.sa_flags & SA_SIGINFO) == 0 &&
           now.sa_handler == SIG_DFL;
}

}  // namespace

void set_handler(int sig, void (*fn)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = fn;
    sigemptyset(&sa.sa_mask);
    for (const int s : ending) sigaddset(&sa.sa_mask, s);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

void unblock(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void watch(void (*clean_up)()) {
    if (clean_up != nullptr) clean_up_hook.store(clean_up);
    // Once installed, a handler is no longer the default: installed once.
    for (const int sig : ending)
        if (at_default(sig)) set_handler(sig, on_ending);
}

}  // namespace ending_signals

}  // namespace tsurphu::output
