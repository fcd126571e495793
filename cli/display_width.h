// SPDX-License-Identifier: MIT
// The columns a text takes in a terminal, for aligning text that holds
// Tibetan script: the subjoined letters and vowel signs of a stack stand
// under or over its first letter and take no column of their own.
#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

// Whether code point c is a non-spacing mark: the combining diacritics
// U+0300..U+036F and those of the Tibetan block (the vowel signs, the
// subjoined letters and the marks drawn on a letter).
constexpr bool takes_no_column(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0F18 || c == 0x0F19 || c == 0x0F35 ||
           c == 0x0F37 || c == 0x0F39 || (c >= 0x0F71 && c <= 0x0F7E) ||
           (c >= 0x0F80 && c <= 0x0F84) || c == 0x0F86 || c == 0x0F87 ||
           (c >= 0x0F8D && c <= 0x0FBC) || c == 0x0FC6;
}

// The columns of UTF-8 text `s`: one per code point, none for the marks
// above.  Bytes that do not begin a code point count nothing.
constexpr size_t display_width(std::string_view s) {
    size_t width = 0;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (!(b >= 0x80 && b < 0xC0) && !takes_no_column(c)) ++width;
        i += n;
    }
    return width;
}

static_assert(display_width("abc") == 3);
static_assert(display_width("\u0F62\u0F92\u0FB1\u0F63") == 2);  // རྒྱལ
static_assert(display_width("\u0F21\u0F28") == 2);              // ༡༨

}  // namespace cli
