// SPDX-License-Identifier: MIT
#include "app/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tsurphu::app {

namespace {

// The terminal state, shared with the signal handlers.
struct Terminal {
    struct termios saved;              // settings found at start-up
    struct termios raw;                // saved minus ICANON | ECHO, VMIN 1, VTIME 0
    volatile sig_atomic_t have = 0;    // saved and raw hold real settings
    volatile sig_atomic_t in_raw = 0;  // raw mode is on (inside a key read)
};
Terminal term;

}  // namespace

void term_init() {
    if (term.have || !isatty(0) || tcgetattr(0, &term.saved) != 0) return;
    term.raw = term.saved;
    term.raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    term.raw.c_cc[VMIN] = 1;
    term.raw.c_cc[VTIME] = 0;
    term.have = 1;
}

void term_raw() {
    if (!term.have) return;
    term.in_raw = 1;  // set first: a signal in between restores harmlessly
    tcsetattr(0, TCSANOW, &term.raw);
}

void term_restore() {
    if (!term.have || !term.in_raw) return;
    tcsetattr(0, TCSANOW, &term.saved);
    term.in_raw = 0;  // cleared last, for the same reason
}

void term_put_back_from_signal() {
    const int saved_errno = errno;
    if (term.in_raw) tcsetattr(0, TCSANOW, &term.saved);
    errno = saved_errno;
}

void term_raw_again_from_signal() {
    const int saved_errno = errno;
    if (term.in_raw) tcsetattr(0, TCSANOW, &term.raw);
    errno = saved_errno;
}

}  // namespace tsurphu::app
