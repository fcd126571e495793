// SPDX-License-Identifier: MIT
// The line reader of the tests that read what the program writes (the
// calendar files, years.dat, the search test's passes): a line read piece
// by piece, each piece a literal, a number, a word or text up to a stop.
// A piece that is not there makes ok() false for good, and every later
// piece then fails too, so a chain of pieces is checked once at its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class Scan {
  public:
    explicit Scan(std::string_view line) : s_(line) {}
    bool ok() const { return ok_; }
    // Every piece was there and nothing is left.
    bool done() const { return ok_ && s_.empty(); }
    // What is left to read.
    std::string_view rest() const { return s_; }

    Scan& lit(std::string_view t) {
        if (ok_ && s_.substr(0, t.size()) == t)
            s_.remove_prefix(t.size());
        else
            ok_ = false;
        return *this;
    }
    // An optional literal: true (and taken) if the line goes on with it.
    bool opt(std::string_view t) {
        if (!ok_ || s_.substr(0, t.size()) != t) return false;
        s_.remove_prefix(t.size());
        return true;
    }
    // A decimal number of 1 to 9 digits after an optional minus sign; `v`
    // is written only when it is there.
    Scan& num(int32_t& v) { return number(true, v); }
    Scan& num() {
        int32_t ignored;
        return num(ignored);
    }
    // 1 to 9 decimal digits, no sign.
    Scan& digits(int32_t& v) { return number(false, v); }
    Scan& digits() {
        int32_t ignored;
        return digits(ignored);
    }
    // One of the given words, stored in `out`.
    Scan& one_of(const std::vector<std::string>& words, std::string& out) {
        for (const std::string& w : words) {
            if (ok_ && s_.substr(0, w.size()) == w) {
                out = w;
                s_.remove_prefix(w.size());
                return *this;
            }
        }
        ok_ = false;
        return *this;
    }
    Scan& one_of(const std::vector<std::string>& words) {
        std::string ignored;
        return one_of(words, ignored);
    }
    // A capitalised name (an animal or a Chinese mansion).
    Scan& name(std::string& out) {
        size_t n = 0;
        if (ok_ && !s_.empty() && s_[0] >= 'A' && s_[0] <= 'Z') n = 1;
        while (n > 0 && n < s_.size() && s_[n] >= 'a' && s_[n] <= 'z') ++n;
        if (n < 2) {
            ok_ = false;
            return *this;
        }
        out = std::string(s_.substr(0, n));
        s_.remove_prefix(n);
        return *this;
    }
    Scan& name() {
        std::string ignored;
        return name(ignored);
    }
    // Lower-case words with spaces and apostrophes, up to `stop` (which is
    // left to read).
    Scan& words_until(std::string_view stop) {
        const size_t n = s_.find(stop);
        if (!ok_ || n == 0 || n == std::string_view::npos) {
            ok_ = false;
            return *this;
        }
        for (char c : s_.substr(0, n))
            if (!((c >= 'a' && c <= 'z') || c == ' ' || c == '\'')) ok_ = false;
        s_.remove_prefix(n);
        return *this;
    }
    // Text up to the next `stop`, not empty, into `out`; `stop` is taken
    // too.
    Scan& until(std::string_view stop, std::string_view& out) {
        const size_t at = ok_ ? s_.find(stop) : std::string_view::npos;
        if (at == std::string_view::npos || at == 0) {
            ok_ = false;
            return *this;
        }
        out = s_.substr(0, at);
        s_.remove_prefix(at + stop.size());
        return *this;
    }
    // The rest of the line, not empty, into `out`; nothing is left.
    Scan& rest(std::string_view& out) {
        if (!ok_ || s_.empty()) ok_ = false;
        out = s_;
        s_ = {};
        return *this;
    }

  private:
    Scan& number(bool sign, int32_t& v) {
        size_t n = sign && s_.substr(0, 1) == "-" ? 1 : 0;
        const size_t first_digit = n;
        while (n < s_.size() && n - first_digit < 10 && s_[n] >= '0' && s_[n] <= '9') ++n;
        if (!ok_ || n == first_digit || n - first_digit > 9) {
            ok_ = false;
            return *this;
        }
        int32_t value = 0;
        for (size_t k = first_digit; k < n; ++k) value = value * 10 + (s_[k] - '0');
        v = first_digit == 1 ? -value : value;
        s_.remove_prefix(n);
        return *this;
    }

    std::string_view s_;
    bool ok_ = true;
};

}  // namespace test_support
