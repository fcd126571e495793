// SPDX-License-Identifier: MIT
#include "serve/target.h"

#include <cstdint>

namespace serve {

namespace {

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit, so a caller must test the
// sign before it does arithmetic with the result.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether `s` is UTF-8: shortest forms only, no surrogates, up to U+10FFFF.
bool is_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<uint8_t>(s[i]);
        size_t n = 0;
        uint32_t cp = 0;
        if (b < 0x80) { ++i; continue; }
        // The lead byte fixes the length. 0x80 to 0xBF cannot begin a sequence, 0xC0 and 0xC1
        // could only begin a longer form of ASCII, and bytes above 0xF4 would pass U+10FFFF; all
        // of these are refused.
        if (b >= 0xC2 && b <= 0xDF) { n = 1; cp = b & 0x1Fu; }
        else if (b >= 0xE0 && b <= 0xEF) { n = 2; cp = b & 0x0Fu; }
        else if (b >= 0xF0 && b <= 0xF4) { n = 3; cp = b & 0x07u; }
        else return false;
        if (s.size() - i <= n) return false;  // the sequence runs past the end
        for (size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<uint8_t>(s[i + k]);
            if ((c & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Needs the whole code point: E0 80 80 gives 0 (too long a form), ED A0 80 gives 0xD800 (a
        // surrogate), F4 90 80 80 gives 0x110000 (too large).
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Percent-decodes one segment, name or value.
std::string decoded(std::string_view text, bool plus_is_space) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // The length test comes first, so the two digits are read only when they are there.
            if (text.size() - i < 3 || hex_value(text[i + 1]) < 0 || hex_value(text[i + 2]) < 0)
                throw bad_request("bad percent-encoding in the request target");
            c = static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else if (c == '+' && plus_is_space) {
            c = ' ';
        }
        // Tested after decoding, so "%00" is refused like a raw zero byte; unsigned, or bytes from
        // 0x80 up could count as negative and so as below 0x20.
        const auto b = static_cast<uint8_t>(c);
        if (b < 0x20 || b == 0x7F) throw bad_request("a control character in the request target");
        out += c;
    }
    // Only the whole text can be judged, since one character may be spread over several escapes.
    if (!is_utf8(out)) throw bad_request("the request target is not UTF-8");
    return out;
}

}  // namespace

// The view points into `query`, so it holds only while this Target lives and its query is
// unchanged.
std::optional<std::string_view> Target::param(std::string_view name) const {
    for (const auto& [k, v] : query)
        if (k == name) return std::string_view(v);
    return std::nullopt;
}

Target parse_target(std::string_view target) {
    if (target.empty() || target.front() != '/')
        throw bad_request("the request target is not a path");
    Target t;
    const size_t q = target.find('?');
    const std::string_view path = target.substr(0, q);
    size_t at = 1;
    for (;;) {
        const size_t slash = path.find('/', at);
        // Split before decoding, so "%2F" stays a '/' inside its segment. With no further slash
        // the count is huge and substr stops at the end.
        std::string segment = decoded(path.substr(at, slash - at), false);
        if (segment == "." || segment == "..")
            throw bad_request("'.' and '..' are not path segments here");
        t.segments.push_back(std::move(segment));
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    if (q == std::string_view::npos) return t;
    std::string_view query = target.substr(q + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            std::string name = decoded(pair.substr(0, eq), true);
            std::string value = eq == std::string_view::npos ? std::string()
                                                             : decoded(pair.substr(eq + 1), true);
            // Names are compared decoded, so "a=1&%61=2" gives `a` twice.
            if (t.param(name)) throw bad_request("parameter '" + name + "' given twice");
            t.query.emplace_back(std::move(name), std::move(value));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return t;
}

}  // namespace serve
