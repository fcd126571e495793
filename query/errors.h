// SPDX-License-Identifier: MIT
// The failures a command can end in, and what the program makes of each
// (the dispatcher in cli/commands.cpp turns them into messages and statuses):
//
//   usage_error, tsurphu::range_error, tsurphu::date_error and the argument
//       parser's own errors: "tsurphu: <reason>" and "Try 'tsurphu <command>
//       --help' for more information." on standard error, nothing on
//       standard output, status 2;
//   failure: "tsurphu: <reason>" (for a write, "<file>: <system message>"),
//       status 1, and no partial file;
//   pipe_closed: the reader of standard output went away; the program ends
//       quietly with status 0.
//
// Commands check their arguments before they write anything, so that a
// usage error leaves standard output empty.
#pragma once

#include <stdexcept>
#include <string>

namespace query {

// A command line that asks for something the program cannot do: a bad date
// or number, a wrong combination of options.  what() is the one-line
// reason, without the program name.
class usage_error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The job could not be done: a file or standard output could not be
// written.  what() is the one-line reason, without the program name.
class failure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The reader of standard output has gone away (EPIPE).
struct pipe_closed {};

// "<what>: <the system's message for err>", the form of every failed
// write or create.
failure system_failure(const std::string& what, int err);

}  // namespace query
