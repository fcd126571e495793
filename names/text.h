// SPDX-License-Identifier: MIT
// A text made at compile time, kept in a fixed array of N bytes: the
// entries of the name tables that are built rather than written out, and
// the pieces of the calendar file's lines joined from names and separators.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace names {

// Size is the type of the length, the smallest that holds N: the tables
// of line pieces are many short texts (ShortText, one byte of length).
template <size_t N, class Size = uint16_t>
struct Text {
    static_assert(N <= std::numeric_limits<Size>::max());
    static constexpr size_t capacity = N;

    std::array<char, N> bytes{};
    Size size = 0;

    constexpr std::string_view view() const { return {bytes.data(), size}; }
    // A text that would grow past N bytes does not compile.
    constexpr void append(std::string_view piece) {
        for (char c : piece) bytes.at(size++) = c;
    }
    constexpr void append(char c) { bytes.at(size++) = c; }
    // One code point as UTF-8 (1 to 3 bytes: the Tibetan block is 3).
    constexpr void append_code(char32_t c) {
        if (c < 0x80) {
            append(static_cast<char>(c));
        } else if (c < 0x800) {
            append(static_cast<char>(0xC0 | (c >> 6)));
            append(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            append(static_cast<char>(0xE0 | (c >> 12)));
            append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            append(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
};

// A text of at most 255 bytes.
template <size_t N>
using ShortText = Text<N, uint8_t>;

// The pieces one after another.
template <size_t N>
constexpr ShortText<N> joined(std::initializer_list<std::string_view> pieces) {
    ShortText<N> t;
    for (std::string_view piece : pieces) t.append(piece);
    return t;
}

}  // namespace names

using names::joined;
using names::ShortText;
