// SPDX-License-Identifier: MIT
// The calendar's names in Tibetan script, built at compile time from their
// Wylie (names/wylie.h) by the EWTS reading (names/ewts.h).  Each table is
// indexed as its Wylie table; every entry is UTF-8 and stays valid for the
// whole life of the program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "names/ewts.h"
#include "names/festivals.h"
#include "names/labels.h"
#include "names/text.h"
#include "names/wylie.h"

namespace tsurphu::core {

namespace names {

inline constexpr size_t name_room = 112;  // bytes of the longest name (three per letter)
inline constexpr size_t note_room = 192;  // bytes of the longest joined day note
using TibetanName = Text<name_room>;
using TibetanNote = Text<note_room>;

template <size_t K>
constexpr std::array<TibetanName, K> tibetan_table(const std::array<std::string_view, K>& wylie) {
    std::array<TibetanName, K> t{};
    for (size_t i = 0; i < K; ++i) t[i] = ewts::tibetan<name_room>(spelled(wylie[i]));
    return t;
}

inline constexpr auto five_elements_bo = tibetan_table(five_elements_wylie);
inline constexpr auto four_elements_bo = tibetan_table(four_elements_wylie);
inline constexpr auto genders_bo = tibetan_table(genders_wylie);
inline constexpr auto animals_bo = tibetan_table(animals_wylie);
inline constexpr auto weekdays_bo = tibetan_table(weekdays_wylie);
inline constexpr auto months_bo = tibetan_table(months_wylie);
inline constexpr auto mansions_bo = tibetan_table(mansion_wylie);
inline constexpr auto yogas_bo = tibetan_table(yoga_wylie);
inline constexpr auto karanas_bo = tibetan_table(karana_wylie);
inline constexpr auto trigrams_bo = tibetan_table(trigram_names);

inline constexpr TibetanName year_word_bo = ewts::tibetan<name_room>(year_word_wylie);
inline constexpr TibetanName new_year_bo = ewts::tibetan<name_room>(new_year_wylie);
inline constexpr TibetanName intercalary_bo = ewts::tibetan<name_room>(intercalary_wylie);
inline constexpr TibetanName doubled_day_bo = ewts::tibetan<name_room>(doubled_day_wylie);
inline constexpr TibetanName omitted_day_bo = ewts::tibetan<name_room>(omitted_day_wylie);
inline constexpr TibetanName royal_year_bo = ewts::tibetan<name_room>(royal_year_wylie);
inline constexpr TibetanName rabjung_bo = ewts::tibetan<name_room>(rabjung_wylie);

// Element, gender, animal, by (element * 2 + gender) * 12 + animal in the
// indices of five_elements, gender_names and animal_names; the names of the
// months, and with the word lo the names of the years.
constexpr std::array<TibetanName, 120> sexagenary_table(bool year) {
    std::array<TibetanName, 120> t{};
    for (size_t e = 0; e < 5; ++e)
        for (size_t g = 0; g < 2; ++g)
            for (size_t a = 0; a < 12; ++a) {
                TibetanName& n = t[(e * 2 + g) * 12 + a];
                n.append(five_elements_bo[e].view());
                n.append_code(ewts::tsheg);
                n.append(genders_bo[g].view());
                n.append_code(ewts::tsheg);
                n.append(animals_bo[a].view());
                if (year) {
                    n.append_code(ewts::tsheg);
                    n.append(year_word_bo.view());
                }
            }
    return t;
}
inline constexpr auto month_names_bo = sexagenary_table(false);
inline constexpr auto year_names_bo = sexagenary_table(true);

// The element pair of weekday and mansion, [weekday's][mansion's] in the
// indices of four_elements.
inline constexpr auto element_pairs_bo = [] {
    std::array<std::array<TibetanName, 4>, 4> t{};
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = 0; b < 4; ++b) {
            t[a][b].append(four_elements_bo[a].view());
            t[a][b].append_code(ewts::tsheg);
            t[a][b].append(four_elements_bo[b].view());
        }
    return t;
}();

// Lunar day d (1..30) at index d: tshes and its digits; "" at 0.
inline constexpr auto lunar_days_bo = [] {
    std::array<TibetanName, 31> t{};
    for (size_t d = 1; d <= 30; ++d) {
        t[d] = ewts::tibetan<name_room>(lunar_day_wylie);
        t[d].append_code(ewts::tsheg);
        ewts::append_digits(t[d], static_cast<long long>(d));
    }
    return t;
}();

// festivals_bo[m][d]: the festival of month m, lunar day d; "" when none.
inline constexpr auto festivals_bo = [] {
    std::array<std::array<TibetanName, 31>, 13> t{};
    for (const Festival& f : festivals)
        t.at(static_cast<size_t>(f.month)).at(static_cast<size_t>(f.day)) =
            ewts::tibetan<name_room>(f.wylie);
    return t;
}();

// monthly_days_bo[d]: the monthly practice day d; "" when none.
inline constexpr auto monthly_days_bo = [] {
    std::array<TibetanName, 31> t{};
    for (const MonthlyName& m : monthly_days_wylie)
        t.at(static_cast<size_t>(m.day)) = ewts::tibetan<name_room>(m.wylie);
    return t;
}();

// The markings of a day joined as the calendar files join them, with the
// shad and a space for the comma: notes_bo[m - 1][d]; "" when none.
inline constexpr auto notes_bo = [] {
    std::array<std::array<TibetanNote, 31>, 12> t{};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 30; ++d) {
            TibetanNote& n = t[static_cast<size_t>(m - 1)][static_cast<size_t>(d)];
            for (int k = 0; k < marking_count; ++k) {
                if (!marked(m, d, k)) continue;
                if (n.size > 0) n.append(note_separator_bo);
                n.append(ewts::tibetan<name_room>(marking_name(m, k)).view());
            }
        }
    return t;
}();

}  // namespace names

}  // namespace tsurphu::core
