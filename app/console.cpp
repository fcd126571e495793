// SPDX-License-Identifier: MIT
// The console: one buffered input stream on fd 0 shared by keys and number
// prompts, and buffered output on standard output.
//
// Output that cannot be delivered (a reader that went away, a closed or
// failing standard output) ends the program quietly: the terminal is put
// back and the program exits with status 0 after a broken pipe (as at the
// end of `tsurphu | head`), with status 1 after any other write error.
#include "app/console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "app/signals.h"
#include "app/terminal.h"
#include "output/unfinished_files.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace tsurphu::app {

namespace {

constexpr size_t input_size = 4096;  // bytes taken from fd 0 at a time
constexpr int esc_wait_ms = 50;      // an ESC with nothing after it within this is a lone ESC
constexpr int no_byte = -2;          // nothing arrived within the wait

struct Console {
    bool ready = false;                 // set up on first use
    bool tty = false;                   // standard input is a terminal
    bool at_end = false;                // no further byte can ever be read
    size_t pos = 0;                     // next unread byte of `in`
    size_t len = 0;                     // bytes held in `in`
    unsigned char in[input_size] = {};  // input read but not yet consumed
};
Console con;

[[noreturn]] void output_failed(int err) {
    term_restore();
    // The temporary names of files being written, the workers' of a run of
    // calendar years too (whose files no destructor reaches on the way out).
    unfinished_files::remove_all();
    std::exit(err == EPIPE ? 0 : 1);  // files still open are closed (or discarded) on the way
}

void look_at_input() {
    con.pos = con.len = 0;
    con.at_end = fcntl(0, F_GETFD) < 0;
    con.tty = !con.at_end && isatty(0);
    if (!con.tty) return;
    term_init();
    watch_stop_signals();
}

void ensure_ready() {
    if (con.ready) return;
    con.ready = true;
    std::signal(SIGPIPE, SIG_IGN);  // a gone reader shows as EPIPE instead
    watch_ending_signals();
    // With fd 1 closed, a file opened later would take its place and
    // receive the console output.
    if (fcntl(1, F_GETFD) < 0) output_failed(EBADF);
    look_at_input();
}

// Waits up to timeout_ms (-1: without limit) for input on fd 0.
bool wait_input(int timeout_ms) {
    pollfd p = {0, POLLIN, 0};
    for (;;) {
        const int r = ::poll(&p, 1, timeout_ms);
        if (r >= 0) return r > 0;
        if (errno != EINTR) return true;  // let read() report the fault
    }
}

// Refills the buffer; false at end of input, or when nothing came within
// timeout_ms (-1 waits without limit).
bool fill(int timeout_ms) {
    if (con.at_end) return false;
    if (timeout_ms >= 0 && !wait_input(timeout_ms)) return false;
    for (;;) {
        const ssize_t n = ::read(0, con.in, sizeof con.in);
        if (n > 0) {
            con.pos = 0;
            con.len = static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            wait_input(-1);
            continue;
        }
        con.at_end = true;  // end of file, hang-up or a read error
        return false;
    }
}

// The next byte without consuming it: 0..255, key_end, or no_byte when
// nothing came within timeout_ms.
int peek_byte(int timeout_ms) {
    if (con.pos == con.len && !fill(timeout_ms)) return con.at_end ? key_end : no_byte;
    return con.in[con.pos];
}

int next_byte() {
    const int c = peek_byte(-1);
    if (c >= 0) ++con.pos;
    return c;
}

// One key on the terminal in raw mode, its first byte already waiting.  An
// escape sequence (ESC [ parameters final, or ESC O x) is one key and
// gives 0; an ESC that nothing follows quickly is the Escape key itself.
// A byte that cannot belong to a sequence stays for the next key.
int take_terminal_key() {
    const int c = next_byte();
    if (c != 27) return c;
    const int kind = peek_byte(esc_wait_ms);
    if (kind == '[') {
        ++con.pos;
        for (;;) {
            const int b = peek_byte(esc_wait_ms);
            if (b >= 0x20 && b <= 0x3F) {  // parameter and intermediate bytes
                ++con.pos;
                continue;
            }
            if (b >= 0x40 && b <= 0x7E) ++con.pos;  // the final byte
            return 0;
        }
    }
    if (kind == 'O') {
        ++con.pos;
        const int b = peek_byte(esc_wait_ms);
        if (b >= 0x20 && b <= 0x7E) ++con.pos;
        return 0;
    }
    return 27;
}

bool is_gap(int c) {
    return c == ' ' || c == '\t';
}

// The bytes of one answer line, taken from the stream as they are needed
// and never kept.  A CR right before the LF (or the end of input) belongs
// to the line end.
class AnswerLine {
  public:
    // The next byte of the line, or no_byte once the line has ended.
    int next() {
        if (ended_) return no_byte;
        int c = next_byte();
        if (c == '\r') {
            const int after = peek_byte(-1);
            if (after == '\n' || after == key_end) c = next_byte();
        }
        if (c == '\n' || c == key_end) {
            ended_ = true;
            return no_byte;
        }
        return c;
    }
    void skip_rest() {
        while (next() != no_byte) {
        }
    }

  private:
    bool ended_ = false;
};

// Reads up to `count` whole tokens of an optional sign and decimal digits,
// the first starting at byte c of the line; stops at the first that is
// missing, is no number or does not fit in 32 bits.  The rest of the line
// is read through.
void parse_values(AnswerLine& line, int c, int32_t* const values[], int count) {
    for (int k = 0; k < count; ++k) {
        while (is_gap(c)) c = line.next();
        bool negative = false;
        if (c == '+' || c == '-') {
            negative = c == '-';
            c = line.next();
        }
        bool digits = false;
        int64_t v = 0;  // capped just above 2^31, so it never overflows
        for (; c >= '0' && c <= '9'; c = line.next()) {
            if (v <= INT32_MAX) v = v * 10 + (c - '0');
            digits = true;
        }
        if (!digits || (c != no_byte && !is_gap(c))) break;  // no digits, or "12abc"
        if (negative) v = -v;
        if (v < INT32_MIN || v > INT32_MAX) break;
        *values[k] = static_cast<int32_t>(v);
    }
    line.skip_rest();
}

}  // namespace

int read_key() {
    ensure_ready();
    con_flush();
    if (!con.tty) {
        for (;;) {
            const int c = next_byte();
            if (c != '\r' && c != '\n') return c;
        }
    }
    if (con.at_end && con.pos == con.len) return key_end;
    RawMode raw;
    return take_terminal_key();
}

int poll_key() {
    ensure_ready();
    if (!con.tty || con.at_end) return key_none;
    RawMode raw;  // keys typed without Enter reach us only in raw mode
    const int c = peek_byte(0);
    if (c == no_byte) return key_none;
    if (c == key_end) return key_end;
    return take_terminal_key();
}

void con_reopen_input() {
    ensure_ready();
    look_at_input();
}

void new_screen() {
    con_write("\n\n\n");
}

void con_write(std::string_view text) {
    ensure_ready();
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) output_failed(errno);
}

void con_printf(const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n > 0) con_write(std::string_view(buf, n < int(sizeof buf) ? n : int(sizeof buf) - 1));
}

DiagnosticSink& console_sink() {
    struct Console final : DiagnosticSink {
        void message(std::string_view text) override { con_write(text); }
        void wait_key() override { read_key(); }
    };
    static Console sink;
    return sink;
}

void con_flush() {
    ensure_ready();
    if (std::fflush(stdout) != 0) output_failed(errno);
}

bool read_numbers(int32_t* const values[], int count) {
    ensure_ready();
    con_flush();
    for (;;) {
        if (peek_byte(-1) == key_end) return false;  // no line at all
        AnswerLine line;
        int c = line.next();
        while (is_gap(c)) c = line.next();
        if (c == no_byte) continue;  // a blank line
        parse_values(line, c, values, count);
        return true;
    }
}

}  // namespace tsurphu::app
