// SPDX-License-Identifier: MIT
#include "output/escaped.h"

#include <cstdint>

namespace tsurphu::output {

namespace {

constexpr char hex[] = "0123456789abcdef";

void put_hex(std::string& out, uint8_t b) {
    out += "\\x";
    out += hex[b >> 4];
    out += hex[b & 15];
}

// The length of the well-formed UTF-8 sequence at the start of `s`
// (RFC 3629: no overlong form, no surrogate, nothing past U+10FFFF), or 0.
size_t utf8_length(std::string_view s) {
    const auto at = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t b = at(0);
    size_t n = 0;
    uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < n || at(1) < low || at(1) > high) return 0;
    for (size_t i = 2; i < n; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string escaped(std::string_view text, Escape how) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (how == Escape::log) {
            if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"') out += text[i];
            else put_hex(out, b);
            ++i;
        } else if (b == '\n' || b == '\r') {
            out += ' ';
            ++i;
        } else if (b < 0x20 || b == 0x7F) {
            put_hex(out, b);
            ++i;
        } else if (b < 0x80) {
            out += text[i++];
        } else if (const size_t n = utf8_length(text.substr(i)); n == 0) {
            put_hex(out, b);  // a stray byte, a raw C1 control among them
            ++i;
        } else if (b == 0xC2 && static_cast<uint8_t>(text[i + 1]) < 0xA0) {
            put_hex(out, b);  // U+0080..U+009F, the C1 controls
            put_hex(out, static_cast<uint8_t>(text[i + 1]));
            i += 2;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace tsurphu::output
