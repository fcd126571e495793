// SPDX-License-Identifier: MIT
#include "print/cell_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace print {

namespace {

// The next code point of UTF-8 `s` from `i`, which moves past it.
char32_t next_code_point(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

// The advance of a letter in ems, a little over the sans face's (DejaVu
// Sans) and Tibetan Machine Uni's, for the letters the labels use: a to z
// one by one, then ranges of code points, the first that holds it.
constexpr double lower_case[26] = {0.62, 0.64, 0.56, 0.64, 0.62, 0.36, 0.64, 0.64, 0.28,
                                   0.28, 0.58, 0.28, 0.98, 0.64, 0.62, 0.64, 0.64, 0.42,
                                   0.53, 0.40, 0.64, 0.60, 0.82, 0.60, 0.60, 0.53};
struct Advance {
    char32_t from, to;
    double width;
};
constexpr Advance advances[] = {
    {'I', 'J', 0.32},
    {'M', 'M', 0.95},
    {'W', 'W', 0.95},
    {'A', 'Z', 0.74},
    {'0', '9', 0.64},
    {' ', ' ', 0.32},
    {0xA0, 0xA0, 0.32},
    {'.', '.', 0.32},
    {',', ',', 0.32},
    {':', ';', 0.32},
    {0xB7, 0xB7, 0.32},
    {'(', ')', 0.40},
    {'-', '-', 0.40},
    {'\'', '\'', 0.40},
    {0, 0x7F, 0.64},
    // Tibetan: the vowel signs and the subjoined letters stack, taking no
    // width of their own.
    {0x0F0B, 0x0F0B, 0.32},  // tsheg
    {0x0F0D, 0x0F0E, 0.52},  // shad
    {0x0F71, 0x0F7E, 0},
    {0x0F80, 0x0F84, 0},
    {0x0F8D, 0x0FBC, 0},
    {0x0F00, 0x0FFF, 0.56},  // letters and digits
    {0x2013, 0x2013, 1.0},
    {0x2026, 0x2026, 1.0},
};

double advance(char32_t c) {
    if (c >= 'a' && c <= 'z') return lower_case[c - 'a'];
    for (const Advance& a : advances)
        if (c >= a.from && c <= a.to) return a.width;
    return 0.70;
}

// The words of `text` with the width of each and of the space after it:
// split at spaces, and in Tibetan after each tsheg too.
struct Word {
    double width, space;
};
std::vector<Word> words_of(std::string_view text, bool tibetan, double scale) {
    std::vector<Word> words;
    double w = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = next_code_point(text, i);
        if (c == ' ') {
            words.push_back({w * scale, advance(c) * scale});
            w = 0;
            continue;
        }
        w += advance(c);
        if (tibetan && c == 0x0F0B) {
            words.push_back({w * scale, 0});
            w = 0;
        }
    }
    if (w > 0) words.push_back({w * scale, 0});
    return words;
}

constexpr double bold_scale = 1.15;

}  // namespace

double text_width(std::string_view text, bool tibetan, bool bold) {
    double w = 0;
    for (const Word& word : words_of(text, tibetan, bold ? bold_scale : 1))
        w += word.width + word.space;
    return w;
}

int wrapped_lines(std::string_view text, bool tibetan, double width, bool bold) {
    if (text.empty()) return 0;
    int lines = 1;
    double x = 0;
    for (const Word& word : words_of(text, tibetan, bold ? bold_scale : 1)) {
        if (x > 0 && x + word.width > width) {
            ++lines;
            x = 0;
        }
        if (word.width > width) {
            // A word wider than the line breaks between its letters.
            lines += static_cast<int>(std::ceil(word.width / width)) - 1;
            x = std::fmod(word.width, width);
        } else {
            x += word.width;
        }
        x += word.space;
    }
    return lines;
}

namespace {

// The height of the labels shown, at Latin size `size`.
double stack_height(const CellFit& fit, double size, double gap) {
    double h = 0;
    int shown = 0;
    for (const TextFit& t : fit.texts) {
        if (!t.shown) continue;
        h += t.one_line ? size * (t.bo_lines ? tibetan_line : latin_line)
                        : size * (t.en_lines * latin_line + t.bo_lines * tibetan_line);
        ++shown;
    }
    return h + gap * std::max(0, shown - 1);
}

// Each label wrapped at `width` points, at Latin size `size`.
void wrap(CellFit& fit, const std::vector<CellText>& texts, double width, double size) {
    // The widths in ems of the Latin size and of the Tibetan one.
    const double em = width / size, tibetan_em = width / (size * tibetan_ratio);
    for (size_t i = 0; i < texts.size(); ++i) {
        const CellText& c = texts[i];
        TextFit& t = fit.texts[i];
        const double line_em = em - c.extra;
        const double both =
            text_width(c.en, false, c.bold) + advance(' ') + text_width(c.bo, true) * tibetan_ratio;
        t.one_line = !c.en.empty() && both <= line_em;
        t.en_lines = t.one_line ? 1 : wrapped_lines(c.en, false, line_em, c.bold);
        t.bo_lines = c.bo.empty() ? 0
                     : t.one_line ? 1
                                  : wrapped_lines(c.bo, true, tibetan_em - c.extra / tibetan_ratio);
        t.en_lines = std::min(t.en_lines, most_lines);
        t.bo_lines = std::min(t.bo_lines, most_lines);
    }
}

// One step of cutting at the floor: the block of most lines loses its
// last line (the first such in the labels' order); where each has a line,
// the last text shown is left out, a label's Tibetan block before its
// English.  False when nothing is left to cut.
bool cut(CellFit& fit) {
    int* most = nullptr;
    for (TextFit& t : fit.texts) {
        if (!t.shown || t.one_line) continue;  // (a line each already)
        for (int* l : {&t.en_lines, &t.bo_lines})
            if (*l > 1 && (!most || *l > *most)) most = l;
    }
    if (most) {
        --*most;
        return true;
    }
    const auto last = std::find_if(fit.texts.rbegin(), fit.texts.rend(),
                                   [](const TextFit& t) { return t.shown; });
    if (last == fit.texts.rend()) return false;
    if (last->bo_lines > 0 && (last->en_lines > 0 || last->one_line)) {
        last->bo_lines = 0;
        last->en_lines = 1;
        last->one_line = false;
    } else {
        last->shown = false;
    }
    return true;
}

}  // namespace

CellFit fit_cell(const std::vector<CellText>& texts, double width, double height, double gap) {
    CellFit fit;
    fit.texts.resize(texts.size());
    for (fit.step = 0; fit.step < label_steps; ++fit.step) {
        wrap(fit, texts, width, label_sizes[fit.step]);
        if (stack_height(fit, label_sizes[fit.step], gap) <= height) return fit;
    }
    fit.step = label_steps - 1;
    while (stack_height(fit, label_sizes[fit.step], gap) > height && cut(fit)) {
    }
    return fit;
}

}  // namespace print
