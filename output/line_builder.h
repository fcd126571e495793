// Builds one text line in a fixed buffer without printf: text pieces and
// whole numbers appended in turn.  A number comes out exactly as "%ld"
// prints it.  What does not fit is cut off; view() and c_str() give the
// line; the buffer always holds it as a terminated string.  LineWriter
// writes the same pieces unchecked where the room is known to be there.
//
// The calendar writes some hundred thousand lines per century of files, so
// the pieces are copied inline: short copies as two overlapping fixed-size
// moves, numbers two digits at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

// A short text kept in a fixed array of N bytes, so that it can be copied as
// one block of constant size.  Built at compile time from pieces.
template <size_t N>
struct PaddedText {
    std::array<char, N> bytes{};
    uint8_t size = 0;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// The pieces one after another; a text longer than N does not compile.
template <size_t N>
constexpr PaddedText<N> padded(std::initializer_list<std::string_view> pieces) {
    static_assert(N < 256);
    PaddedText<N> t;
    for (std::string_view piece : pieces)
        for (char c : piece) t.bytes.at(t.size++) = c;
    return t;
}

namespace line_pieces {

// The digits of 0..99 and their count, looked up in one step (four bytes,
// so that an entry is one aligned load).
struct SmallNumber {
    std::array<char, 2> digits;
    uint8_t width;
    uint8_t unused;
};
inline constexpr std::array<SmallNumber, 100> small_numbers = [] {
    std::array<SmallNumber, 100> t{};
    for (uint32_t u = 0; u < 100; ++u) {
        if (u < 10)
            t[u] = {{static_cast<char>('0' + u), 0}, 1, 0};
        else
            t[u] = {{static_cast<char>('0' + u / 10), static_cast<char>('0' + u % 10)}, 2, 0};
    }
    return t;
}();
static_assert(sizeof(SmallNumber) == 4);

// "a,b" for a and b in 0..59 (two sixtieth places of a position), in
// eight bytes with its length last.
struct SixtiethPair {
    std::array<char, 7> text;
    uint8_t size;
};
inline constexpr std::array<SixtiethPair, 3600> sixtieth_pairs = [] {
    std::array<SixtiethPair, 3600> t{};
    for (uint32_t i = 0; i < t.size(); ++i) {
        uint8_t n = 0;
        for (uint32_t v : {i / 60, i % 60}) {
            if (n > 0) t[i].text[n++] = ',';
            if (v >= 10) t[i].text[n++] = static_cast<char>('0' + v / 10);
            t[i].text[n++] = static_cast<char>('0' + v % 10);
        }
        t[i].size = n;
    }
    return t;
}();
static_assert(sizeof(SixtiethPair) == 8);

inline constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[2 * static_cast<size_t>(i)] = static_cast<char>('0' + i / 10);
        t[2 * static_cast<size_t>(i) + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// u (below 100) at `at`, where two bytes are free; its digit count.  A
// one-digit number is copied with the zero byte after it, which the
// next piece or the terminator overwrites.
inline size_t put_below_100(char* at, uint32_t u) {
    const SmallNumber& n = small_numbers[u];
    std::memcpy(at, n.digits.data(), 2);
    return n.width;
}

// u (100..9999) at `at`, where four bytes are free; its digit count.
inline size_t put_below_10000(char* at, uint32_t u) {
    const size_t high = put_below_100(at, u / 100);
    std::memcpy(at + high, &digit_pairs[2 * size_t{u % 100}], 2);
    return high + 2;
}

inline size_t digit_count(uint32_t mag) {  // [1, 10]
    if (mag < 10000) return mag < 100 ? (mag < 10 ? 1 : 2) : (mag < 1000 ? 3 : 4);
    size_t n = 5;
    for (uint32_t bound = 100000; n < 10 && mag >= bound; bound *= 10) ++n;
    return n;
}

// The decimal digits of mag, ending right before `end`.
inline void put_digits(char* end, uint32_t mag) {
    while (mag >= 100) {
        const uint32_t pair = mag % 100;
        mag /= 100;
        end -= 2;
        std::memcpy(end, &digit_pairs[2 * size_t{pair}], 2);
    }
    if (mag >= 10) {
        std::memcpy(end - 2, &digit_pairs[2 * size_t{mag}], 2);
    } else {
        end[-1] = static_cast<char>('0' + mag);
    }
}

// Numbers outside 0..9999, or with little room left: v in at most `room`
// bytes at `at`; the bytes written.  Out of line, so that the builder
// itself never leaves the registers of an inlined line.
__attribute__((noinline)) inline size_t put_wide(char* at, size_t room, int32_t v) {
    // The magnitude in 32 unsigned bits, so that INT32_MIN is no special case.
    const uint32_t mag = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    const size_t width = digit_count(mag) + (v < 0 ? 1 : 0);
    if (width <= room) {
        put_digits(at + width, mag);
        if (v < 0) at[0] = '-';
        return width;
    }
    char digits[12];
    put_digits(digits + sizeof digits, mag);
    if (v < 0) digits[sizeof digits - width] = '-';
    std::memcpy(at, digits + sizeof digits - width, room);
    return room;
}

// n bytes from src to dst without a library call for short texts; reads
// and writes only [src, src + n) and [dst, dst + n).
inline void copy_short(char* dst, const char* src, size_t n) {
    if (n >= 8 && n <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, src, 8);
        std::memcpy(&tail, src + n - 8, 8);
        std::memcpy(dst, &head, 8);
        std::memcpy(dst + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t head, tail;
        std::memcpy(&head, src, 4);
        std::memcpy(&tail, src + n - 4, 4);
        std::memcpy(dst, &head, 4);
        std::memcpy(dst + n - 4, &tail, 4);
    } else if (n >= 2 && n < 4) {
        uint16_t head, tail;
        std::memcpy(&head, src, 2);
        std::memcpy(&tail, src + n - 2, 2);
        std::memcpy(dst, &head, 2);
        std::memcpy(dst + n - 2, &tail, 2);
    } else if (n == 1) {
        *dst = *src;
    } else if (n > 16) {
        std::memcpy(dst, src, n);
    }
}

}  // namespace line_pieces

// Writes pieces one after another where room for all of them is known to
// be free (a file buffer's room for a whole block of lines): no check per
// piece and no terminator.  The most each piece writes is its `room`:
// text(s) s.size() bytes, text(PaddedText<N>) N, num num_room, num with
// a separator num_room + 1, sixtieths 2 * num_room + 1, end_line 2.
class LineWriter {
  public:
    static constexpr size_t num_room = 11;  // "-2147483648"
    template <size_t N>
    static constexpr size_t room(const PaddedText<N>&) {
        return N;
    }

    explicit LineWriter(char* at) : at_(at) {}

    LineWriter& text(std::string_view s) {
        line_pieces::copy_short(at_, s.data(), s.size());
        at_ += s.size();
        return *this;
    }
    // All N bytes in one copy; what lies past the text is overwritten by
    // what follows.
    template <size_t N>
    LineWriter& text(const PaddedText<N>& t) {
        std::memcpy(at_, t.bytes.data(), N);
        at_ += t.size;
        return *this;
    }
    LineWriter& num(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        if (u < 100) {
            at_ += line_pieces::put_below_100(at_, u);
        } else if (u < 10000) {
            at_ += line_pieces::put_below_10000(at_, u);
        } else {
            at_ += line_pieces::put_wide(at_, num_room, v);
        }
        return *this;
    }
    LineWriter& num(int32_t v, char sep) {
        num(v);
        *at_++ = sep;
        return *this;
    }
    // num(a, ',').num(b); one lookup when both lie in 0..59.
    LineWriter& sixtieths(int32_t a, int32_t b) {
        const auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
        if (ua < 60 && ub < 60) {
            const line_pieces::SixtiethPair& p = line_pieces::sixtieth_pairs[ua * 60 + ub];
            std::memcpy(at_, p.text.data(), 8);
            at_ += p.size;
            return *this;
        }
        return num(a, ',').num(b);
    }
    LineWriter& end_line() {
        std::memcpy(at_, "\r\n", 2);
        at_ += 2;
        return *this;
    }
    char* end() const { return at_; }

  private:
    char* at_;
};

class LineBuilder {
  public:
    template <size_t N>
    explicit LineBuilder(char (&buf)[N]) : buf_(buf), cap_(N - 1) {
        static_assert(N > 1);
        buf_[0] = 0;
    }
    // A buffer of `size` bytes (at least 1), e.g. room handed out by a file.
    LineBuilder(char* buf, size_t size) : buf_(buf), cap_(size - 1) { buf_[0] = 0; }

    LineBuilder& text(std::string_view s) {
        if (s.size() <= cap_ - len_) {
            line_pieces::copy_short(buf_ + len_, s.data(), s.size());
            len_ += s.size();
        } else {
            std::memcpy(buf_ + len_, s.data(), cap_ - len_);
            len_ = cap_;
        }
        buf_[len_] = 0;
        return *this;
    }

    // A padded text: one copy of all N bytes when they fit (what lies past
    // the text is overwritten by what follows or cut off by the end).
    template <size_t N>
    LineBuilder& text(const PaddedText<N>& t) {
        if (N > cap_ - len_) return text(t.view());
        std::memcpy(buf_ + len_, t.bytes.data(), N);
        len_ += t.size;
        buf_[len_] = 0;
        return *this;
    }

    LineBuilder& num(int32_t v) {
        const auto u = static_cast<uint32_t>(v);  // v in 0..99 exactly when u < 100
        if (u < 100 && cap_ - len_ >= 2) {        // most places of a position
            len_ += line_pieces::put_below_100(buf_ + len_, u);
        } else if (u < 10000 && cap_ - len_ >= 4) {  // years
            len_ += line_pieces::put_below_10000(buf_ + len_, u);
        } else {
            len_ += line_pieces::put_wide(buf_ + len_, cap_ - len_, v);
        }
        buf_[len_] = 0;
        return *this;
    }

    // A number and the separator after it (one place of a position list).
    LineBuilder& num(int32_t v, char sep) {
        const auto u = static_cast<uint32_t>(v);
        if (u < 100 && cap_ - len_ >= 3) {  // the digits, the separator and the terminator
            len_ += line_pieces::put_below_100(buf_ + len_, u);
            buf_[len_++] = sep;
            buf_[len_] = 0;
            return *this;
        }
        num(v);
        if (len_ < cap_) {
            buf_[len_++] = sep;
            buf_[len_] = 0;
        }
        return *this;
    }

    // The numbers v[0..N-1], each followed by the separator at its place in
    // `seps` (N - 1 of them: none after the last), as num(v[i], seps[i])
    // and num(v[N - 1]) write them.  When every number lies in 0..99 and
    // three bytes each are free, the line is written without further checks.
    template <size_t N>
    LineBuilder& nums(const std::array<int32_t, N>& v, const char (&seps)[N]) {
        bool small = true;
        for (int32_t x : v) small &= static_cast<uint32_t>(x) < 100;
        if (small && cap_ - len_ >= 3 * N) {
            char* at = buf_ + len_;
            for (size_t i = 0; i < N; ++i) {
                at += line_pieces::put_below_100(at, static_cast<uint32_t>(v[i]));
                *at++ = seps[i];  // the last one is the terminator
            }
            len_ = static_cast<size_t>(at - buf_) - 1;
            return *this;
        }
        for (size_t i = 0; i + 1 < N; ++i) num(v[i], seps[i]);
        return num(v[N - 1]);
    }

    // Pieces written by write(LineWriter&), at most `room` bytes, when that
    // much is left; false, and nothing written, when it is not.
    template <size_t room, class Write>
    bool unchecked(Write&& write) {
        if (cap_ - len_ < room) return false;
        LineWriter w(buf_ + len_);
        write(w);
        len_ = static_cast<size_t>(w.end() - buf_);
        buf_[len_] = 0;
        return true;
    }

    std::string_view view() const { return {buf_, len_}; }
    const char* c_str() const { return buf_; }

  private:
    char* buf_;
    size_t cap_;
    size_t len_ = 0;
};
