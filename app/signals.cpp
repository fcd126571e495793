// SPDX-License-Identifier: MIT
#include "app/signals.h"

#include <cerrno>
#include <csignal>

#include "app/terminal.h"
#include "output/unfinished_files.h"

namespace {

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The handler for sig, with the ending signals blocked while it runs.
void set_handler(int sig, void (*fn)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = fn;
    sigemptyset(&sa.sa_mask);
    for (const int s : ending_signals) sigaddset(&sa.sa_mask, s);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

void unblock(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// No temporary file left, settings back, then the signal again with its
// default action.
void on_ending(int sig) {
    unfinished_files::remove_all();
    term_put_back_from_signal();
    set_handler(sig, SIG_DFL);
    unblock(sig);
    raise(sig);
}

// Settings back, stop; when continued, raw mode again if it was on.
void on_stop(int) {
    const int saved_errno = errno;
    term_put_back_from_signal();
    set_handler(SIGTSTP, SIG_DFL);
    unblock(SIGTSTP);
    raise(SIGTSTP);
    set_handler(SIGTSTP, on_stop);
    term_raw_again_from_signal();
    errno = saved_errno;
}

void on_continue(int) {
    term_raw_again_from_signal();
}

bool at_default(int sig) {
    struct sigaction now = {};
    return sigaction(sig, nullptr, &now) == 0 && (now.sa_flags & SA_SIGINFO) == 0 &&
           now.sa_handler == SIG_DFL;
}

}  // namespace

void watch_ending_signals() {
    // Once installed, a handler is no longer the default: installed once.
    for (const int sig : ending_signals)
        if (at_default(sig)) set_handler(sig, on_ending);
}

void watch_stop_signals() {
    static bool done = false;
    if (done) return;
    done = true;
    set_handler(SIGTSTP, on_stop);
    set_handler(SIGCONT, on_continue);
}
