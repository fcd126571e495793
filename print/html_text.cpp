// SPDX-License-Identifier: MIT
#include "print/html_text.h"

#include <charconv>

namespace print {

// The text is copied byte by byte. UTF-8 passes through whole, because no byte of a multi-byte
// character equals one of the five. `text` must not view `out` itself, whose buffer may move as it
// grows.
void append_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
}

void append_tibetan(std::string& out, std::string_view text, std::string_view css_class) {
    out += "<span lang=\"bo\" class=\"bo";
    if (!css_class.empty()) {
        out += ' ';
        out += css_class;
    }
    out += "\">";
    append_escaped(out, text);
    out += "</span>";
}

void append_both(std::string& out, std::string_view en, std::string_view bo, bool latin,
                 bool tibetan) {
    if (latin) append_escaped(out, en);
    // The space stands only between two texts that are both written, so one script alone has no
    // stray blank beside it.
    if (latin && tibetan && !bo.empty()) out += ' ';
    if (tibetan) append_tibetan(out, bo);
}

std::string escaped(std::string_view text) {
    std::string out;
    append_escaped(out, text);
    return out;
}

void append_number(std::string& out, int64_t value) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;  // 24 characters hold any 64-bit value
    // to_chars writes no terminating zero, so `end` alone marks where the digits stop.
    out.append(buf, end);
}

void append_base64(std::string& out, std::string_view bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Each started group of three bytes becomes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over
        // its neighbours' bits. "Man" packs to 0x4D616E, whose six-bit groups 19, 22, 5 and 46
        // give "TWFu".
        const uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += digits[v >> 6 & 63];
        out += digits[v & 63];
    }
    // One or two bytes left over are padded with zero bits, and '=' fills the group to four: "M"
    // gives "TQ==", "Ma" gives "TWE=".
    if (const size_t rest = bytes.size() - i; rest > 0) {
        uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += rest == 2 ? digits[v >> 6 & 63] : '=';
        out += '=';
    }
}

void append_attribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    append_escaped(out, value);
    out += '"';
}

}  // namespace print
