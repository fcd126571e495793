// SPDX-License-Identifier: MIT
#include "export/csv.h"

#include <array>

namespace exports {

namespace {

// The characters that put a field in quotes.
constexpr auto quote_worthy = [] {
    std::array<bool, 256> t{};
    for (const unsigned char c : {',', '"', '\r', '\n'}) t[c] = true;
    return t;
}();

char* write_quoted(char* out, std::string_view text) {
    *out++ = '"';
    for (const char c : text) {
        if (c == '"') *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

}  // namespace

char* write_csv_field(char* out, std::string_view text) {
    // Most fields need no quotes: they are copied as they are checked.
    char* at = out;
    for (const char c : text) {
        if (quote_worthy[static_cast<unsigned char>(c)]) return write_quoted(out, text);
        *at++ = c;
    }
    return at;
}

void append_csv_field(std::string& out, std::string_view text) {
    const size_t at = out.size();
    out.resize(at + csv_field_room(text));
    out.resize(static_cast<size_t>(write_csv_field(out.data() + at, text) - out.data()));
}

}  // namespace exports
