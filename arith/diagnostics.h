// SPDX-License-Identifier: MIT
// Messages the arithmetic and the engine raise when a value leaves the
// range their rules were made for ("ERROR IN ADD_GEN", "ERROR IN GENERAL
// DAY ROUTINE", ...), and the key press some of them wait for.
//
// The calculation never writes or reads anything itself: it hands each
// message to the sink of the calling thread.  The menu program's sink
// prints it on the console and reads the key; the library's hands it to its
// caller; with no sink the message is dropped and nothing is waited for.
#pragma once

#include <string_view>

namespace tsurphu::core {

class DiagnosticSink {
  public:
    // One message, exactly as the console would show it.
    virtual void message(std::string_view text) = 0;
    // The message just given asks for a key press before going on.
    virtual void wait_key() = 0;

  protected:
    ~DiagnosticSink() = default;
};

// The calling thread's sink (nullptr: none); returns the one it replaces.
DiagnosticSink* set_diagnostic_sink(DiagnosticSink* sink) noexcept;
DiagnosticSink* diagnostic_sink() noexcept;

// Hands a message to the calling thread's sink.
void diag_write(std::string_view text);
void diag_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Asks the calling thread's sink for the key press a message waits for.
void diag_wait_key();

}  // namespace tsurphu::core
