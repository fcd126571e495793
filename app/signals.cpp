// SPDX-License-Identifier: MIT
#include "app/signals.h"

#include <cerrno>
#include <csignal>

#include "app/terminal.h"
#include "output/ending_signals.h"

using namespace tsurphu::output;

namespace tsurphu::app {

namespace {

using ending_signals::set_handler;
using ending_signals::unblock;

// Settings back, stop; when continued, raw mode again if it was on.
void on_stop(int) {
    const int saved_errno = errno;
    term_put_back_from_signal();
    set_handler(SIGTSTP, SIG_DFL);
    // SIGTSTP is normally blocked while its own handler runs; left so, the raise below would stay
    // pending until on_stop had been installed again, and the process would not stop here.
    unblock(SIGTSTP);
    raise(SIGTSTP);
    set_handler(SIGTSTP, on_stop);
    term_raw_again_from_signal();
    errno = saved_errno;
}

// Also covers a stop by SIGSTOP, which cannot be caught and so never passes through on_stop.
void on_continue(int) {
    term_raw_again_from_signal();
}

}  // namespace

void watch_ending_signals() {
    ending_signals::watch(term_put_back_from_signal);
}

void watch_stop_signals() {
    static bool done = false;
    if (done) return;
    done = true;
    set_handler(SIGTSTP, on_stop);
    set_handler(SIGCONT, on_continue);
}

}  // namespace tsurphu::app
