// SPDX-License-Identifier: MIT
// The console: single key presses, number prompts and screen output.
//
// Keys and number prompts share one input stream.  On a terminal a key is
// read raw (no echo, no Enter) and an escape sequence counts as one key
// press returning 0; a number prompt reads one line in the terminal's
// normal mode.  From a pipe or file, read_key returns the next byte,
// skipping CR and LF, and a prompt takes the next non-blank line.  At end
// of input read_key returns key_end on every call and prompts read nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "arith/diagnostics.h"

namespace tsurphu::app {

inline constexpr int key_end = -1;   // no further key can ever be read
inline constexpr int key_none = -2;  // poll_key: no key is waiting

// One key press: its character 0..255, 0 for an escape sequence, key_end.
int read_key();
// A key already pressed on the terminal, read without waiting (as read_key
// gives it), or key_none.  Scripted input is never read ahead: key_none.
int poll_key();
// Test hook: forgets buffered input and end of input and looks at fd 0
// afresh (for tests that put a pipe on standard input).
void con_reopen_input();
// Three newlines: separates one screen from the next (nothing is cleared).
void new_screen();

// Console output.  Everything written is flushed before the program waits
// for input.
void con_write(std::string_view text);
void con_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void con_flush();
// The sink that shows the calculation's messages on the console and reads
// the key they wait for; the menu program installs it.
core::DiagnosticSink& console_sink();
// Installs console_sink() on the calling thread for its lifetime.
class ConsoleDiagnostics {
  public:
    ConsoleDiagnostics() noexcept : previous_(core::set_diagnostic_sink(&console_sink())) {}
    ~ConsoleDiagnostics() { core::set_diagnostic_sink(previous_); }
    ConsoleDiagnostics(const ConsoleDiagnostics&) = delete;
    ConsoleDiagnostics& operator=(const ConsoleDiagnostics&) = delete;

  private:
    core::DiagnosticSink* previous_;
};

// One answer line for a prompt that asks for `count` values (1..3): reads
// from the start of the line up to `count` whole tokens of an optional sign
// and decimal digits; reading stops at the first value that is missing, is
// not a number or does not fit in 32 bits, and that value and all after it
// keep their previous contents.  Returns false when end of input came before
// any line (nothing read): the dialogue then returns to the menu at once.
bool read_numbers(int32_t* const values[], int count);
inline bool read_number(int32_t& a) {
    int32_t* const v[] = {&a};
    return read_numbers(v, 1);
}
inline bool read_three_numbers(int32_t& a, int32_t& b, int32_t& c) {
    int32_t* const v[] = {&a, &b, &c};
    return read_numbers(v, 3);
}

}  // namespace tsurphu::app
