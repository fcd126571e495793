// SPDX-License-Identifier: MIT
// Builds one text line in a fixed buffer without printf: text pieces and
// whole numbers appended in turn.  A number comes out exactly as "%d"
// prints it.  What does not fit is cut off, and nothing is ever written
// past the text: a buffer of N bytes holds at most N - 1 bytes of it (as a
// C string of N bytes would).  view() gives the line; no terminator is
// written.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tsurphu::output {

class LineBuilder {
  public:
    // The most bytes a number takes: "-2147483648".
    static constexpr size_t widest_number = 11;

    template <size_t N>
    explicit LineBuilder(char (&buf)[N]) : LineBuilder(buf, N) {}
    // A buffer of `size` bytes (at least 1), e.g. room handed out by a file.
    LineBuilder(char* buf, size_t size) : start_(buf), at_(buf), last_(buf + size - 1) {}

    LineBuilder& text(std::string_view s) {
        const auto room = static_cast<size_t>(last_ - at_);
        if (s.size() <= room) {
            if (!s.empty()) std::memcpy(at_, s.data(), s.size());
            at_ += s.size();
        } else {
            std::memcpy(at_, s.data(), room);
            at_ = last_;
        }
        return *this;
    }

    // A text kept in a fixed array (names/text.h): where the whole array
    // fits, all of its N bytes are copied (a copy of a size known when
    // compiling, which needs no call) and the builder moves on by the
    // text's own size; the bytes after it are written over by what
    // follows, or are past the line.
    template <class Text>
    LineBuilder& piece(const Text& t) {
        constexpr size_t n = sizeof t.bytes;
        if (static_cast<size_t>(last_ - at_) >= n) {
            std::memcpy(at_, t.bytes.data(), n);
            at_ += t.size;
            return *this;
        }
        return text(t.view());
    }

    LineBuilder& num(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        // Most numbers of a line are places of a position, below 60.
        if (u < 100 && last_ - at_ >= 2) {
            if (u < 10) {
                *at_++ = static_cast<char>('0' + u);
            } else {
                std::memcpy(at_, &digit_pairs[2 * u], 2);
                at_ += 2;
            }
        } else if (u - 1000 < 9000 && last_ - at_ >= 4) {
            // Four digits, as the years of the dates.
            std::memcpy(at_, &digit_pairs[2 * (u / 100)], 2);
            std::memcpy(at_ + 2, &digit_pairs[2 * (u % 100)], 2);
            at_ += 4;
        } else {
            at_ += put_number(at_, static_cast<size_t>(last_ - at_), v);
        }
        return *this;
    }

    // The numbers v, with seps[i] between v[i] and v[i + 1] ("w;a,b" is
    // numbers<3>({w, a, b}, {';', ','})): the bytes of num and text piece
    // by piece, with the room checked once when the widest such run fits.
    template <size_t N>
    LineBuilder& numbers(const std::array<int32_t, N>& v, const std::array<char, N - 1>& seps) {
        return separated<N, N - 1>(v, seps);
    }
    // The same with seps[i] after each v[i], the last one included.
    template <size_t N>
    LineBuilder& numbers_then(const std::array<int32_t, N>& v, const std::array<char, N>& seps) {
        return separated<N, N>(v, seps);
    }

    std::string_view view() const { return {start_, static_cast<size_t>(at_ - start_)}; }

  private:
    template <size_t N, size_t S>
    LineBuilder& separated(const std::array<int32_t, N>& v, const std::array<char, S>& seps) {
        constexpr size_t widest = N * widest_number + S;
        if (static_cast<size_t>(last_ - at_) < widest) {
            for (size_t i = 0; i < N; ++i) {
                num(v[i]);
                if (i < S) text(std::string_view(&seps[i], 1));
            }
            return *this;
        }
        for (size_t i = 0; i + 1 < N; ++i) {
            at_ += put_number_before(at_, v[i]);
            *at_++ = seps[i];
        }
        if constexpr (S == N) {
            at_ += put_number_before(at_, v[N - 1]);
            *at_++ = seps[N - 1];
        } else {
            at_ += put_fitting_number(at_, v[N - 1]);
        }
        return *this;
    }

    // "00".."99".
    static constexpr auto digit_pairs = [] {
        std::array<char, 200> t{};
        for (size_t i = 0; i < 100; ++i) {
            t[2 * i] = static_cast<char>('0' + i / 10);
            t[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return t;
    }();

    // Two bytes for each v below 100: its two digits, or its one digit
    // and a byte that what follows writes over.
    static constexpr auto small_numbers = [] {
        std::array<char, 200> t = digit_pairs;
        for (size_t i = 0; i < 10; ++i) t[2 * i] = static_cast<char>('0' + i);
        return t;
    }();

    // v at `at`, where widest_number bytes are free and a byte is written
    // just after the number; the bytes of the number.  Below 100 (most
    // places of a position) two bytes are copied without a branch on the
    // number of digits, which places of positions follow no pattern in.
    static size_t put_number_before(char* at, int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        if (u >= 100) [[unlikely]]
            return put_number(at, widest_number, v);
        std::memcpy(at, &small_numbers[2 * u], 2);
        return 1 + static_cast<size_t>(u >= 10);
    }

    // v at `at`, where widest_number bytes are free; the bytes written.
    static size_t put_fitting_number(char* at, int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        if (u >= 100) return put_number(at, widest_number, v);
        if (u < 10) {
            *at = static_cast<char>('0' + u);
            return 1;
        }
        std::memcpy(at, &digit_pairs[2 * u], 2);
        return 2;
    }

    // v in at most `room` bytes at `at`, cut off if it does not fit; the
    // bytes written.  Out of line and apart from the builder, so that a
    // line's builder can stay in registers.
    [[gnu::noinline]] static size_t put_number(char* at, size_t room, int32_t v) {
        if (room >= widest_number)
            return static_cast<size_t>(std::to_chars(at, at + room, v).ptr - at);
        char digits[widest_number];
        const auto width =
            static_cast<size_t>(std::to_chars(digits, digits + widest_number, v).ptr - digits);
        const size_t n = width <= room ? width : room;
        std::memcpy(at, digits, n);
        return n;
    }

    char* start_;
    char* at_;    // just after the text so far
    char* last_;  // the buffer's last byte, which the text never takes
};

}  // namespace tsurphu::output
