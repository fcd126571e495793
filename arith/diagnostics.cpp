// SPDX-License-Identifier: MIT
#include "arith/diagnostics.h"

#include <cstdarg>
#include <cstdio>

namespace tsurphu::core {

namespace {

// Each thread starts with no sink. The pointer is not owned, so a sink must outlive its time as
// the current one.
constinit thread_local DiagnosticSink* current_sink = nullptr;

}  // namespace

DiagnosticSink* set_diagnostic_sink(DiagnosticSink* sink) noexcept {
    DiagnosticSink* const previous = current_sink;
    current_sink = sink;
    return previous;
}

DiagnosticSink* diagnostic_sink() noexcept {
    return current_sink;
}

void diag_write(std::string_view text) {
    if (current_sink != nullptr) current_sink->message(text);
}

void diag_printf(const char* fmt, ...) {
    if (current_sink == nullptr) return;
    char line[512];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    if (n <= 0) return;
    // vsnprintf returns the length the whole text needs, not what it stored. A 600-character
    // message gives n = 600 but leaves 511 characters and the terminator in the buffer, so the
    // length is cut to 511.
    const size_t len =
        static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1;
    current_sink->message(std::string_view(line, len));
}

void diag_wait_key() {
    if (current_sink != nullptr) current_sink->wait_key();
}

}  // namespace tsurphu::core
