// SPDX-License-Identifier: MIT
#include "cli/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cli {

bool is_terminal(int fd) {
    return ::isatty(fd) == 1;
}

bool shows_escapes() {
    const char* const term = std::getenv("TERM");
    return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

bool colour_wanted(int fd) {
    return std::getenv("NO_COLOR") == nullptr && is_terminal(fd) && shows_escapes();
}

int terminal_columns() {
    const char* const columns = std::getenv("COLUMNS");
    if (columns == nullptr) return 80;
    int n = 0;
    for (const char* c = columns; *c != '\0'; ++c) {
        // The bound is tested before the digit is added: n is at most 999 here, so it ends at 9999
        // at the most and cannot overflow. "120" gives 1, 12, 120; "12x" gives 80.
        if (*c < '0' || *c > '9' || n > 999) return 80;
        n = n * 10 + (*c - '0');
    }
    // An empty COLUMNS or one of zeros leaves n at 0.
    return n >= 1 ? n : 80;
}

Progress::Progress() : shown_(is_terminal(2) && shows_escapes()) {}

Progress::~Progress() {
    done();
}

void Progress::show(const char* text) {
    if (!shown_) return;
    // Carriage return, the text, and the rest of the line cleared.
    std::fprintf(stderr, "\r%s\033[K", text);
    std::fflush(stderr);
    active_ = true;
}

void Progress::done() {
    // Nothing is written unless show() has drawn a line since the last clearing, so the destructor
    // may follow an explicit done().
    if (!active_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    active_ = false;
}

}  // namespace cli
