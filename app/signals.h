// SPDX-License-Identifier: MIT
// The program's signal handlers.
//
// Signals that end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT): the
// handler removes the temporary file of a file being written (see
// output/unfinished_files.h), puts the terminal settings back if raw mode
// is on, and raises the signal again with its default action, so that the
// program ends as the signal says.  A signal that is ignored or handled
// already when the handlers are installed (under nohup, in a host that
// runs the menu loop) is left so.
//
// On a terminal, SIGTSTP puts the settings back and stops the process, and
// SIGCONT takes raw mode up again if it was on.
#pragma once

namespace tsurphu::app {

// Installs the handlers of the signals that end the program, where a
// signal has its default action (so at most once).
void watch_ending_signals();
// Installs the SIGTSTP and SIGCONT handlers (once), for a terminal on fd 0.
void watch_stop_signals();

}  // namespace tsurphu::app
