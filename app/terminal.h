// The controlling terminal on standard input: raw mode for one key press,
// and signal handlers that put the terminal back on every way out.
//
// Raw mode clears only ICANON and ECHO (ISIG stays, so Ctrl-C, Ctrl-Z and
// Ctrl-\ still raise their signals), with VMIN 1 and VTIME 0, switched with
// TCSANOW so that keys typed ahead are kept.  Outside raw mode the terminal
// has the settings it had when term_init ran.
//
// Signals: SIGINT, SIGTERM, SIGHUP and SIGQUIT restore the settings and are
// raised again with their default action; SIGTSTP restores them and stops
// the process; SIGCONT takes raw mode up again if it was on.
#pragma once

// Saves the settings of the terminal on fd 0 and installs the handlers.
// Does nothing when fd 0 is not a terminal or its settings cannot be read.
void term_init();
// Raw mode on / the saved settings back.  Both are no-ops before term_init.
void term_raw();
void term_restore();

// Raw mode for the lifetime of one key read.
class RawMode {
  public:
    RawMode() { term_raw(); }
    ~RawMode() { term_restore(); }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;
};
