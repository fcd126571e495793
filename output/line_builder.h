// Builds one text line in a fixed buffer without printf: text pieces and
// whole numbers appended in turn.  A number comes out exactly as "%d"
// prints it.  What does not fit is cut off, and nothing is ever written
// past the buffer: a buffer of N bytes holds at most N - 1 bytes of text
// and always the terminator after them, so that view() and c_str() give
// the line.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class LineBuilder {
  public:
    // The most bytes a number takes: "-2147483648".
    static constexpr size_t widest_number = 11;

    template <size_t N>
    explicit LineBuilder(char (&buf)[N]) : LineBuilder(buf, N) {}
    // A buffer of `size` bytes (at least 1), e.g. room handed out by a file.
    LineBuilder(char* buf, size_t size) : buf_(buf), cap_(size - 1) { buf_[0] = 0; }

    LineBuilder& text(std::string_view s) {
        if (s.size() > cap_ - len_) return cut(s);
        if (!s.empty()) std::memcpy(buf_ + len_, s.data(), s.size());
        len_ += s.size();
        buf_[len_] = 0;
        return *this;
    }

    LineBuilder& num(int32_t v) {
        if (cap_ - len_ < widest_number) return cut(v);
        len_ = static_cast<size_t>(std::to_chars(buf_ + len_, buf_ + cap_, v).ptr - buf_);
        buf_[len_] = 0;
        return *this;
    }

    std::string_view view() const { return {buf_, len_}; }
    const char* c_str() const { return buf_; }

  private:
    // The part of s that fits.
    LineBuilder& cut(std::string_view s) {
        std::memcpy(buf_ + len_, s.data(), cap_ - len_);
        len_ = cap_;
        buf_[len_] = 0;
        return *this;
    }
    // v where it might not fit: its digits made aside, then as much as fits.
    LineBuilder& cut(int32_t v) {
        char digits[widest_number];
        const char* const end = std::to_chars(digits, digits + widest_number, v).ptr;
        return text({digits, static_cast<size_t>(end - digits)});
    }

    char* buf_;
    size_t cap_;  // the most bytes of text
    size_t len_ = 0;
};
