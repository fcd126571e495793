#include "app/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// The terminal state, shared with the signal handlers.
struct Terminal {
    struct termios saved;              // settings found at start-up
    struct termios raw;                // saved minus ICANON | ECHO, VMIN 1, VTIME 0
    volatile sig_atomic_t have = 0;    // saved and raw hold real settings
    volatile sig_atomic_t in_raw = 0;  // raw mode is on (inside a key read)
};
Terminal term;

constexpr int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void set_handler(int sig, void (*fn)(int)) {
    struct sigaction sa = {};
    sa.sa_handler = fn;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

void unblock(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Settings back, then the signal again with its default action.
void on_fatal(int sig) {
    if (term.in_raw) tcsetattr(0, TCSANOW, &term.saved);
    set_handler(sig, SIG_DFL);
    unblock(sig);
    raise(sig);
}

// Settings back, stop; when continued, raw mode again if it was on.
void on_stop(int) {
    const int saved_errno = errno;
    if (term.in_raw) tcsetattr(0, TCSANOW, &term.saved);
    set_handler(SIGTSTP, SIG_DFL);
    unblock(SIGTSTP);
    raise(SIGTSTP);
    set_handler(SIGTSTP, on_stop);
    if (term.in_raw) tcsetattr(0, TCSANOW, &term.raw);
    errno = saved_errno;
}

void on_continue(int) {
    const int saved_errno = errno;
    if (term.in_raw) tcsetattr(0, TCSANOW, &term.raw);
    errno = saved_errno;
}

}  // namespace

void term_init() {
    if (term.have || !isatty(0) || tcgetattr(0, &term.saved) != 0) return;
    term.raw = term.saved;
    term.raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    term.raw.c_cc[VMIN] = 1;
    term.raw.c_cc[VTIME] = 0;
    term.have = 1;
    for (const int sig : fatal_signals) set_handler(sig, on_fatal);
    set_handler(SIGTSTP, on_stop);
    set_handler(SIGCONT, on_continue);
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
