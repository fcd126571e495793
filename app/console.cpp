// Provisional console: scripted input only (replaced by the terminal layer).
#include "app/console.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
bool at_end = false;
bool muted_ = false;
uint64_t dropped_ = 0;

int next_byte() {
    if (at_end) return key_end;
    unsigned char c;
    for (;;) {
        ssize_t n = ::read(0, &c, 1);
        if (n == 1) return c;
        if (n < 0 && errno == EINTR) continue;
        at_end = true;
        return key_end;
    }
}
}  // namespace

int read_key() {
    con_flush();
    for (;;) {
        int c = next_byte();
        if (c == '\r' || c == '\n') continue;
        return c;
    }
}

void new_screen() {
    con_write("\n\n\n");
}

void con_write(std::string_view text) {
    if (muted_) {
        dropped_ += text.size();
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void con_printf(const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n > 0) con_write(std::string_view(buf, n < int(sizeof buf) ? n : int(sizeof buf) - 1));
}

void con_mute(bool muted) {
    if (muted) dropped_ = 0;
    muted_ = muted;
}

uint64_t con_dropped() {
    const uint64_t n = dropped_;
    dropped_ = 0;
    return n;
}

void con_flush() {
    std::fflush(stdout);
}

bool read_numbers(int32_t* const values[], int count) {
    con_flush();
    char line[256];
    for (;;) {
        int len = 0;
        int c;
        bool any = false;
        while ((c = next_byte()) != key_end && c != '\n') {
            any = true;
            if (len < 255) line[len++] = static_cast<char>(c);
        }
        if (!any && c == key_end) return false;
        line[len] = 0;
        bool blank = true;
        for (int i = 0; i < len; ++i)
            if (line[i] != ' ' && line[i] != '\t' && line[i] != '\r') blank = false;
        if (blank) {
            if (c == key_end) return false;
            continue;
        }
        const char* p = line;
        for (int i = 0; i < count; ++i) {
            while (*p == ' ' || *p == '\t') ++p;
            char* e;
            errno = 0;
            long long v = std::strtoll(p, &e, 10);
            if (e == p || (*e != 0 && *e != ' ' && *e != '\t' && *e != '\r') || errno ||
                v < INT32_MIN || v > INT32_MAX)
                break;
            *values[i] = static_cast<int32_t>(v);
            p = e;
        }
        return true;
    }
}
