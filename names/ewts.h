// SPDX-License-Identifier: MIT
// Extended Wylie (EWTS) to Tibetan script, at compile time.
//
// Exports names::ewts::tibetan<N>(wylie): the Tibetan form of a name given in
// Wylie, as UTF-8 in a Text<N>.  Syllables (separated by one space in the
// Wylie) are joined by the tsheg U+0F0B.  Within a syllable the letters
// before the first vowel are either a prefix and a stack or one stack, as
// Tibetan spelling has it: g, d, b, m and ' stand alone as prefixes before
// the letters they may precede (dbang, bsgrub, 'dzin), and stack otherwise
// (gya, dwa, bla, rlung).  After the vowel come the suffixes, a letter with
// its own vowel ('u of spre'u, 'i of pa'i), and stacks joined by + (the
// Sanskrit biSh+Ti).  The letters are those of the calendar's names: the
// thirty letters, ṭa (T) and ṣa (Sh); vowels a i u e o.
//
// A name that is not such Wylie throws, so a table built from it does not
// compile.  Reference: the EWTS scheme of the Tibetan and Himalayan Library.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "names/text.h"

namespace tsurphu::core {

namespace names::ewts {

struct Letter {
    std::string_view wylie;
    char32_t base;  // the letter's code point; its subjoined form is base + 0x50
};

// Longest first, so that a greedy match finds tsh before ts and t.
inline constexpr std::array<Letter, 32> letters = {{
    {"tsh", 0x0F5A}, {"kh", 0x0F41}, {"ng", 0x0F44}, {"ch", 0x0F46}, {"ny", 0x0F49}, {"th", 0x0F50},
    {"ph", 0x0F55},  {"ts", 0x0F59}, {"dz", 0x0F5B}, {"zh", 0x0F5E}, {"sh", 0x0F64}, {"Sh", 0x0F65},
    {"k", 0x0F40},   {"g", 0x0F42},  {"c", 0x0F45},  {"j", 0x0F47},  {"T", 0x0F4A},  {"t", 0x0F4F},
    {"d", 0x0F51},   {"n", 0x0F53},  {"p", 0x0F54},  {"b", 0x0F56},  {"m", 0x0F58},  {"w", 0x0F5D},
    {"z", 0x0F5F},   {"'", 0x0F60},  {"y", 0x0F61},  {"r", 0x0F62},  {"l", 0x0F63},  {"s", 0x0F66},
    {"h", 0x0F67},   {"a", 0x0F68},  // "a" is only the letter a of a syllable without a consonant
}};

inline constexpr char32_t subjoined_offset = 0x50;  // U+0F90..U+0FBC beside U+0F40..U+0F6C
inline constexpr char32_t tsheg = 0x0F0B;
inline constexpr char32_t first_digit = 0x0F20;  // ༠; U+0F20 + d is the digit d

// The vowel signs; 'a' is the inherent vowel and writes nothing.
constexpr char32_t vowel_sign(char v) {
    switch (v) {
        case 'i':
            return 0x0F72;
        case 'u':
            return 0x0F74;
        case 'e':
            return 0x0F7A;
        case 'o':
            return 0x0F7C;
        default:
            return 0;
    }
}
constexpr bool is_vowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

// --- the spelling rules --------------------------------------------------------

// The letters a letter may stand above (superscripts r, l, s), the letters a
// prefix may stand before (without a superscript; b also before any stack
// with one), and the subscripts a prefix letter takes when it is a root.
struct Rule {
    std::string_view letter;
    std::string_view others;  // separated by spaces
};
inline constexpr std::array<Rule, 3> superscripts = {{
    {"r", "k g ng j ny t d n b m ts dz"},
    {"l", "k g ng c j t d p b h"},
    {"s", "k g ng ny t d n p b m ts"},
}};
inline constexpr std::array<Rule, 5> prefixes = {{
    {"g", "c ny t d n zh z y sh s ts"},
    {"d", "k g ng p b m"},
    {"b", "k g c t d ts zh z sh s"},
    {"m", "kh g ng ch j ny th d n tsh dz"},
    {"'", "kh g ch j th d ph b tsh dz"},
}};
inline constexpr std::array<Rule, 4> root_subscripts = {{
    {"g", "y r l"},
    {"d", "r w"},
    {"b", "y r l"},
    {"m", "y r"},
}};

template <size_t K>
constexpr bool listed(const std::array<Rule, K>& rules, std::string_view letter,
                      std::string_view other) {
    for (const Rule& r : rules) {
        if (r.letter != letter) continue;
        std::string_view rest = r.others;
        while (!rest.empty()) {
            const size_t space = rest.find(' ');
            if (rest.substr(0, space) == other) return true;
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
    }
    return false;
}
constexpr bool is_subscript(std::string_view l) {
    return l == "y" || l == "r" || l == "l" || l == "w";
}

// --- reading a syllable ------------------------------------------------------------

struct Token {
    char kind = 0;  // 'c' a letter, 'v' a vowel, '+' the stacking sign
    std::string_view text;
    char32_t code = 0;  // the letter's code point, or the vowel's sign (0 for a)
};

inline constexpr size_t max_tokens = 16;
struct Tokens {
    std::array<Token, max_tokens> t{};
    size_t n = 0;
};

constexpr Tokens tokens_of(std::string_view s) {
    Tokens out;
    size_t i = 0;
    while (i < s.size()) {
        Token tok;
        if (s[i] == '+') {
            tok = {'+', s.substr(i, 1), 0};
        } else if (is_vowel(s[i]) && !(s[i] == 'a' && i == 0)) {
            tok = {'v', s.substr(i, 1), vowel_sign(s[i])};
        } else {
            for (const Letter& l : letters)
                if (s.substr(i, l.wylie.size()) == l.wylie) {
                    tok = {'c', l.wylie, l.base};
                    break;
                }
            if (tok.kind == 0) throw std::invalid_argument("not a letter of Wylie");
            // The letter a begins a syllable that has no consonant; its vowel follows.
            if (tok.text == "a") {
                out.t.at(out.n++) = tok;
                tok = {'v', "a", 0};
            }
        }
        i += tok.text.size();
        out.t.at(out.n++) = tok;
    }
    return out;
}

// Letters from..to-1 of `k` as one stack: the first in its base form, the
// others subjoined.
template <size_t N>
constexpr void write_stack(Text<N>& out, const Tokens& k, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        out.append_code(i == from ? k.t[i].code : k.t[i].code + subjoined_offset);
}

// Whether the first of the letters from..to-1 is a prefix standing alone.
constexpr bool has_prefix(const Tokens& k, size_t from, size_t to) {
    if (to - from < 2) return false;
    const std::string_view first = k.t[from].text;
    // A root letter with its subscripts only: gya, dwa, bla, mra.
    bool subscripts_only = true;
    for (size_t i = from + 1; i < to; ++i)
        subscripts_only = subscripts_only && listed(root_subscripts, first, k.t[i].text);
    if (subscripts_only) return false;
    // The rest as superscript, root and subscripts.
    size_t root = from + 1;
    bool superscribed = false;
    if (to - root >= 2 && listed(superscripts, k.t[root].text, k.t[root + 1].text)) {
        superscribed = true;
        ++root;
    }
    for (size_t i = root + 1; i < to; ++i)
        if (!is_subscript(k.t[i].text)) return false;
    if (superscribed) return first == "b";
    return listed(prefixes, first, k.t[root].text);
}

template <size_t N>
constexpr void write_syllable(Text<N>& out, std::string_view wylie) {
    const Tokens k = tokens_of(wylie);
    size_t vowel = 0;
    while (vowel < k.n && k.t[vowel].kind != 'v') ++vowel;
    if (vowel == 0 || vowel == k.n)
        throw std::invalid_argument("a syllable needs a letter and a vowel");
    for (size_t i = 0; i < vowel; ++i)
        if (k.t[i].kind != 'c') throw std::invalid_argument("+ before the vowel");
    size_t from = 0;
    if (has_prefix(k, 0, vowel)) {
        write_stack(out, k, 0, 1);
        from = 1;
    }
    write_stack(out, k, from, vowel);
    if (k.t[vowel].code != 0) out.append_code(k.t[vowel].code);
    // After the vowel: suffixes, a letter with its own vowel, stacks joined by +.
    size_t i = vowel + 1;
    while (i < k.n) {
        if (k.t[i].kind != 'c') throw std::invalid_argument("a vowel or + out of place");
        size_t end = i + 1;
        while (end + 1 < k.n && k.t[end].kind == '+' && k.t[end + 1].kind == 'c') end += 2;
        for (size_t j = i; j < end; j += 2)
            out.append_code(j == i ? k.t[j].code : k.t[j].code + subjoined_offset);
        if (end < k.n && k.t[end].kind == 'v') {
            if (k.t[end].code != 0) out.append_code(k.t[end].code);
            ++end;
        }
        i = end;
    }
}

// The Tibetan form of `wylie`, syllables separated by single spaces.
template <size_t N>
constexpr Text<N> tibetan(std::string_view wylie) {
    Text<N> out;
    bool first = true;
    while (!wylie.empty()) {
        const size_t space = wylie.find(' ');
        const std::string_view syllable = wylie.substr(0, space);
        if (!first) out.append_code(tsheg);
        write_syllable(out, syllable);
        first = false;
        if (space == std::string_view::npos) break;
        wylie.remove_prefix(space + 1);
        if (wylie.empty()) throw std::invalid_argument("a space at the end");
    }
    return out;
}

// The number n >= 0 in Tibetan digits (18: ༡༨).
template <size_t N>
constexpr void append_digits(Text<N>& out, long long n) {
    char decimal[24]{};
    size_t k = 0;
    do {
        decimal[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (k > 0) out.append_code(first_digit + static_cast<char32_t>(decimal[--k] - '0'));
}

}  // namespace names::ewts

}  // namespace tsurphu::core
