// SPDX-License-Identifier: MIT
// How much of a text holds none of a few bytes: the run a writer copies
// whole before the first byte it must escape or quote.  Eight bytes are
// tested at a time, as most texts (and the long Tibetan ones) hold none;
// plain_run_bytewise is the same answer byte by byte, which a test holds
// it to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace formats {

// The length of the longest start of `text` that holds none of `Stops`.
template <unsigned char... Stops>
size_t plain_run(std::string_view text) {
    constexpr uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    // Whether some byte of x is zero: exact, as only the lowest zero byte
    // can borrow into a byte above it.
    const auto some_zero = [](uint64_t x) { return ((x - ones) & ~x & highs) != 0; };
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if ((some_zero(w ^ (ones * Stops)) || ...)) break;
    }
    while (i < text.size() && ((static_cast<unsigned char>(text[i]) != Stops) && ...)) ++i;
    return i;
}

// The same, byte by byte.
template <unsigned char... Stops>
size_t plain_run_bytewise(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && ((static_cast<unsigned char>(text[i]) != Stops) && ...)) ++i;
    return i;
}

}  // namespace formats
