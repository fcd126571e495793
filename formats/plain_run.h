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

// Whether some byte of the word w (an unsigned integer of whole bytes) is
// one of `Stops`: the test of "some byte is zero" on w with each of them
// taken away, exact, as only the lowest zero byte can borrow into a byte
// above it.
template <unsigned char... Stops, class Word>
constexpr bool some_byte_of(Word w) {
    constexpr Word ones = static_cast<Word>(~Word{0}) / 0xff, highs = ones * 0x80;
    const auto some_zero = [](Word x) { return ((x - ones) & ~x & highs) != 0; };
    return (some_zero(w ^ (ones * Stops)) || ...);
}

// Whether some byte of the word w is below `Bound` (at most 0x80).
template <unsigned char Bound, class Word>
constexpr bool some_byte_below(Word w) {
    static_assert(Bound <= 0x80);
    constexpr Word ones = static_cast<Word>(~Word{0}) / 0xff, highs = ones * 0x80;
    return ((w - ones * Bound) & ~w & highs) != 0;
}

// The length of the longest start of `text` that holds none of `Stops`.
template <unsigned char... Stops>
size_t plain_run(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if (some_byte_of<Stops...>(w)) break;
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
