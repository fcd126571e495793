// SPDX-License-Identifier: MIT
#include "export/csv.h"

#include <cstdint>
#include <cstring>

#include "formats/plain_run.h"

namespace exports {

namespace {

// Whether any byte of the word w is one that puts a field in quotes: a
// comma, a double quote, CR or LF.
template <class Word>
constexpr bool quote_worthy(Word w) {
    return formats::some_byte_of<',', '"', '\r', '\n'>(w);
}

template <class Word>
Word word_at(const char* at) {
    Word w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

template <class Word>
void put_word(char* at, Word w) {
    std::memcpy(at, &w, sizeof w);
}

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
    // Most fields need no quotes: they are copied as they are checked, a
    // word at a time; the last word of a field that is no whole number of
    // words overlaps the one before it, so no field takes a loop of bytes
    // but one of under four.
    const char* s = text.data();
    const size_t n = text.size();
    if (n >= 8) {
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            const auto w = word_at<uint64_t>(s + i);
            if (quote_worthy(w)) return write_quoted(out, text);
            put_word(out + i, w);
        }
        if (i < n) {
            const auto w = word_at<uint64_t>(s + n - 8);
            if (quote_worthy(w)) return write_quoted(out, text);
            put_word(out + n - 8, w);
        }
        return out + n;
    }
    if (n >= 4) {
        const auto a = word_at<uint32_t>(s), b = word_at<uint32_t>(s + n - 4);
        if (quote_worthy(a) || quote_worthy(b)) return write_quoted(out, text);
        put_word(out, a);
        put_word(out + n - 4, b);
        return out + n;
    }
    for (size_t i = 0; i < n; ++i) {
        if (s[i] == ',' || s[i] == '"' || s[i] == '\r' || s[i] == '\n')
            return write_quoted(out, text);
        out[i] = s[i];
    }
    return out + n;
}

void append_csv_field(std::string& out, std::string_view text) {
    const size_t at = out.size();
    out.resize(at + csv_field_room(text));
    out.resize(static_cast<size_t>(write_csv_field(out.data() + at, text) - out.data()));
}

}  // namespace exports
