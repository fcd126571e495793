// SPDX-License-Identifier: MIT
// The handlers of the signals that end the program (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT), shared by the menu and the commands.
//
// The handler removes the temporary file of any file being written (see
// unfinished_files.h), calls the caller's own clean-up if one was given,
// and raises the signal again with its default action, so that the program
// ends as the signal says.  A signal that is ignored or handled already
// when the handlers are installed (under nohup, in a host that runs the
// program's loop) is left so.
#pragma once

namespace tsurphu::output {

namespace ending_signals {

// Installs the handlers where a signal has its default action (so at most
// once).  `clean_up`, when given, must be async-signal-safe.
void watch(void (*clean_up)() = nullptr);

// Sets `fn` as the handler of `sig`, with the ending signals blocked
// while it runs.
void set_handler(int sig, void (*fn)(int));
// Unblocks `sig` in the calling thread.
void unblock(int sig);

}  // namespace ending_signals

}  // namespace tsurphu::output
