// SPDX-License-Identifier: MIT
// A short text joined at compile time from names and separators, kept in
// a fixed array of N bytes: the entries of the tables of line pieces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

template <size_t N>
struct ShortText {
    static_assert(N < 256);
    static constexpr size_t capacity = N;

    std::array<char, N> bytes{};
    uint8_t size = 0;

    constexpr std::string_view view() const { return {bytes.data(), size}; }
    // A text that would grow past N bytes does not compile.
    constexpr void append(std::string_view piece) {
        for (char c : piece) bytes.at(size++) = c;
    }
};

// The pieces one after another.
template <size_t N>
constexpr ShortText<N> joined(std::initializer_list<std::string_view> pieces) {
    ShortText<N> t;
    for (std::string_view piece : pieces) t.append(piece);
    return t;
}
