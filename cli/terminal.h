// SPDX-License-Identifier: MIT
// What the program may do on the terminal it runs in.
#pragma once

namespace cli {

// File descriptor fd is a terminal.
bool is_terminal(int fd);

// The terminal named by TERM understands escape sequences: TERM is set,
// not empty and not "dumb".
bool shows_escapes();

// Colour and highlighting on fd: only on a terminal that shows them, and
// never while the environment variable NO_COLOR is present (whatever its
// value).
bool colour_wanted(int fd);

// The width of the output in columns: COLUMNS when it is a whole number
// from 1 to 9999, else 80.
int terminal_columns();

// Progress lines on standard error, shown only when it is a terminal that
// understands escape sequences (they clear the line); each
// line replaces the one before, and the last is cleared by done().
class Progress {
  public:
    Progress();
    ~Progress();
    void show(const char* text);
    void done();

  private:
    bool shown_;
    bool active_ = false;
};

}  // namespace cli
