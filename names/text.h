// SPDX-License-Identifier: MIT
// A text made at compile time, kept in a fixed array of N bytes: the
// entries of the name tables that are built rather than written out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace names {

template <size_t N>
struct Text {
    static_assert(N < 65536);
    static constexpr size_t capacity = N;

    std::array<char, N> bytes{};
    uint16_t size = 0;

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

}  // namespace names
