// SPDX-License-Identifier: MIT
// The controlling terminal on standard input: raw mode for one key press,
// and the settings put back on every way out (the signal handlers in
// app/signals.cpp call the *_from_signal functions).
//
// Raw mode clears only ICANON and ECHO (ISIG stays, so Ctrl-C, Ctrl-Z and
// Ctrl-\ still raise their signals), with VMIN 1 and VTIME 0, switched with
// TCSANOW so that keys typed ahead are kept.  Outside raw mode the terminal
// has the settings it had when term_init ran.
#pragma once

namespace tsurphu::app {

// Saves the settings of the terminal on fd 0.  Does nothing when fd 0 is
// not a terminal or its settings cannot be read.
void term_init();
// Raw mode on / the saved settings back.  Both are no-ops before term_init.
void term_raw();
void term_restore();
// For signal handlers (async-signal-safe, errno kept): the saved settings
// back, or raw mode again, if raw mode is on.
void term_put_back_from_signal();
void term_raw_again_from_signal();

// Raw mode for the lifetime of one key read.
class RawMode {
  public:
    RawMode() { term_raw(); }
    ~RawMode() { term_restore(); }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;
};

}  // namespace tsurphu::app
