// Pieces of the daily-entry lines, joined with their separators at compile
// time from the name tables, so that a line is written in a few block
// copies.  The lunar mansion, yoga and karana names are not among them:
// the entries look those up through the working tables.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/state.h"
#include "output/line_builder.h"
#include "output/name_tables.h"

namespace entry_texts {

// Main line ": Www. " after the lunar day number, by weekday index.
inline constexpr auto weekday_lead = [] {
    std::array<PaddedText<8>, 7> t{};
    for (size_t w = 0; w < t.size(); ++w)
        t[w] = padded<8>({": ", std::string_view(weekday_names[w]), ". "});
    return t;
}();

// Main line "Earth-Water; ": the weekday's and the mansion's element.
inline constexpr auto element_pair = [] {
    std::array<std::array<PaddedText<16>, 4>, 4> t{};
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = 0; b < 4; ++b)
            t[a][b] = padded<16>({four_elements[a], "-", four_elements[b], "; "});
    return t;
}();

// Main line " Feb " between day and year, by month index 0..11.
inline constexpr auto month_piece = [] {
    std::array<PaddedText<8>, 12> t{};
    for (size_t m = 0; m < t.size(); ++m) t[m] = padded<8>({" ", western_months[m], " "});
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
    std::array<PaddedText<16>, day_cycle> t{};
    for (size_t b = 0; b < day_cycle; ++b) {
        const auto i = static_cast<int32_t>(b);
        t[b] = padded<16>({animal_names[day_animal(i)], commas ? ", " : " ",
                           trigram_names[day_trigram(i)], " ", digits[day_nine_number(i)]});
    }
    return t;
}
inline constexpr auto day_names = make_day_names<true>();
inline constexpr auto omitted_day_names = make_day_names<false>();

// Solar line "  Solar: Fire-" and "Monkey. ", by element and animal index.
inline constexpr auto solar_element = [] {
    std::array<PaddedText<16>, 5> t{};
    for (size_t e = 0; e < t.size(); ++e) t[e] = padded<16>({"  Solar: ", five_elements[e], "-"});
    return t;
}();
inline constexpr auto animal_dot = [] {
    std::array<PaddedText<8>, 12> t{};
    for (size_t a = 0; a < t.size(); ++a) t[a] = padded<8>({animal_names[a], ". "});
    return t;
}();
inline constexpr auto chinese_piece = [] {
    std::array<PaddedText<8>, 28> t{};
    for (size_t c = 0; c < t.size(); ++c) t[c] = padded<8>({chinese_mansions[c]});
    return t;
}();

}  // namespace entry_texts
