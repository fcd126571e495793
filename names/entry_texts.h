// SPDX-License-Identifier: MIT
// Pieces of the daily-entry lines, joined with their separators at compile
// time from the name tables, so that a line is written in a few block
// copies.  The lunar mansion, yoga and karana names are not among them:
// the entries look those up through the working tables.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "names/name_tables.h"
#include "names/text.h"

namespace tsurphu::core {

namespace entry_texts {

// Main line ": Www. " after the lunar day number, by weekday index.
inline constexpr auto weekday_lead = [] {
    std::array<ShortText<8>, 7> t{};
    for (size_t w = 0; w < t.size(); ++w)
        t[w] = joined<8>({": ", std::string_view(weekday_names[w]), ". "});
    return t;
}();

// Main line "Earth-Water; ": the weekday's and the mansion's element.
inline constexpr auto element_pair = [] {
    std::array<std::array<ShortText<16>, 4>, 4> t{};
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = 0; b < 4; ++b)
            t[a][b] = joined<16>({four_elements[a], "-", four_elements[b], "; "});
    return t;
}();

// "Earth-Water": the element pair of a day as a name, less the main line's
// "; " (and so followed by a NUL, as every name a day carries).
inline constexpr auto element_pair_names = [] {
    std::array<std::array<ShortText<16>, 4>, 4> t{};
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = 0; b < 4; ++b) t[a][b] = joined<16>({four_elements[a], "-", four_elements[b]});
    return t;
}();

// Main line " Feb " between day and year, by month index 0..11.
inline constexpr auto month_piece = [] {
    std::array<ShortText<8>, 12> t{};
    for (size_t m = 0; m < t.size(); ++m) t[m] = joined<8>({" ", western_months[m], " "});
    return t;
}();

// The decimal digits of v (0..99).
inline constexpr ShortText<2> two_digits(size_t v) {
    ShortText<2> t;
    if (v >= 10) t.bytes[t.size++] = static_cast<char>('0' + v / 10);
    t.bytes[t.size++] = static_cast<char>('0' + v % 10);
    return t;
}

// Main line "12: Www. ", by lunar day 0..30 and weekday index.
inline constexpr size_t lead_days = 31;
inline constexpr auto day_lead = [] {
    std::array<std::array<ShortText<16>, 7>, lead_days> t{};
    for (size_t d = 0; d < t.size(); ++d) {
        const ShortText<2> number = two_digits(d);
        for (size_t w = 0; w < 7; ++w)
            t[d][w] = joined<16>({number.view(), weekday_lead[w].view()});
    }
    return t;
}();

// Main line "11 Feb " of a western date, by day 0..31 and month index 0..11.
inline constexpr size_t date_days = 32;
inline constexpr auto date_piece = [] {
    std::array<std::array<ShortText<8>, 12>, date_days> t{};
    for (size_t d = 0; d < t.size(); ++d) {
        const ShortText<2> number = two_digits(d);
        for (size_t m = 0; m < 12; ++m)
            t[d][m] = joined<8>({number.view(), " ", western_months[m], " "});
    }
    return t;
}();

// The lunar-day cycles repeat every 72 days (12 animals, 8 trigrams, 9
// numbers): the end of the names line, "Tiger, li 1", and of the omitted
// line, "Tiger li 1", by b mod 72.
inline constexpr size_t day_cycle = 72;
static_assert(day_cycle % 12 == 0 && day_cycle % 8 == 0 && day_cycle % 9 == 0);
inline constexpr std::array<std::string_view, 10> digits = {"0", "1", "2", "3", "4",
                                                            "5", "6", "7", "8", "9"};
template <bool commas>
constexpr auto make_day_names() {
    std::array<ShortText<16>, day_cycle> t{};
    for (size_t b = 0; b < day_cycle; ++b) {
        const auto i = static_cast<int32_t>(b);
        t[b] = joined<16>({animal_names[day_animal(i)], commas ? ", " : " ",
                           trigram_names[day_trigram(i)], " ", digits[day_nine_number(i)]});
    }
    return t;
}
inline constexpr auto day_names = make_day_names<true>();
inline constexpr auto omitted_day_names = make_day_names<false>();

// Solar line "  Solar: Fire-Monkey. Jiao" of civil day j, built from its
// element, animal and Chinese mansion.
inline constexpr ShortText<32> solar_line_of(JulianDay j) {
    return joined<32>({"  Solar: ", five_elements[civil_element(j)], "-",
                       animal_names[civil_animal(j)], ". ",
                       chinese_mansions[civil_chinese_mansion(j)]});
}

// The three names repeat every 420 days (element pairs of 10 days, 12
// animals, 28 Chinese mansions), so from day 3 on the whole line is taken
// from a table by (j - 17) mod 420.  (Before day 3 the element's halving of
// j - 3 truncates toward zero and breaks the cycle.)
inline constexpr int32_t solar_cycle = 420;
inline constexpr int32_t solar_cycle_start = 17;
inline constexpr int32_t solar_cycle_from_day = 3;
static_assert(solar_cycle % 10 == 0 && solar_cycle % 12 == 0 && solar_cycle % 28 == 0);
inline constexpr auto solar_lines = [] {
    std::array<ShortText<32>, solar_cycle> t{};
    for (int32_t k = 0; k < solar_cycle; ++k)
        t[static_cast<size_t>(k)] = solar_line_of(solar_cycle_start + k);
    return t;
}();
inline constexpr bool solar_lines_repeat() {
    for (int32_t j = solar_cycle_from_day; j < solar_cycle_from_day + 2 * solar_cycle; ++j)
        if (solar_line_of(j).view() !=
            solar_lines[static_cast<size_t>(residue(j - solar_cycle_start, solar_cycle))].view())
            return false;
    return true;
}
static_assert(solar_lines_repeat());

}  // namespace entry_texts

}  // namespace tsurphu::core
