// SPDX-License-Identifier: MIT
// Names of years, months, lunar days and civil days in the calendar output.
//
// Every table is read-only and indexed from 0.  The name tables hold text;
// `mansion_elements` and `weekday_elements` hold indices into
// `four_elements`.  The helpers below give each cycle's index for a year,
// month, lunar day or Julian day number, always inside its table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "arith/julian_day.h"
#include "arith/residue.h"
#include "names/western_names.h"
#include "names/wylie.h"

namespace tsurphu::core {

using NameTable = const std::string_view*;

// --- the menu's epochs ----------------------------------------------------

// The epochs the menu program names, by epoch_index.
inline constexpr std::array<const char*, 5> epoch_names = {
    "1. Generalised Phugpa, -1000.",           "2. Tsurphu, byed grub, 1852.",
    "3. Generalised Error Correction, -2000.", "4. mkhas pa'i snying nor, 1796.",
    "5. New Genden Calculations, 1747 CE.",
};

// The weekdays (weekday_names, 0 = Saturday) and the western months:
// names/western_names.h.

// --- the sexagenary cycle ---------------------------------------------------

inline constexpr std::array<std::string_view, 12> animal_names = {
    "Rabbit", "Dragon", "Snake", "Horse", "Sheep", "Monkey",
    "Bird",   "Dog",    "Pig",   "Mouse", "Ox",    "Tiger"};

inline constexpr std::array<std::string_view, 5> five_elements = {"Fire", "Earth", "Iron", "Water",
                                                                  "Wood"};

// Each element twice, shifted by one place: indexed by (year - 5) mod 10.
inline constexpr std::array<std::string_view, 10> year_elements = {
    "Wood", "Fire", "Fire", "Earth", "Earth", "Iron", "Iron", "Water", "Water", "Wood"};

inline constexpr std::array<std::string_view, 2> gender_names = {"male", "female"};

// --- elements of weekdays and mansions -------------------------------------

inline constexpr std::array<std::string_view, 4> four_elements = {"Earth", "Water", "Fire", "Wind"};

// Indexed like weekday_names (0 = Saturday): Earth, Fire, Water, Fire,
// Water, Wind, Earth.
inline constexpr std::array<uint8_t, 7> weekday_elements = {0, 2, 1, 2, 1, 3, 0};

// --- lunar mansions, yogas, karanas -----------------------------------------

// The lunar mansions, yogas, karanas (the seven movable, then the four
// fixed ones, 7 to 10) and trigrams are written in Wylie; their table is
// names/wylie.h, beside their Tibetan forms.
using names::karana_names;
using names::mansion_names;
using names::trigram_names;
using names::yoga_names;

// Element of each mansion, an index into four_elements.
inline constexpr std::array<uint8_t, 27> mansion_elements = {
    3, 2, 2, 0, 3, 1, 3, 2, 1, 2, 2, 3, 3, 3,  // tha skar .. nag pa
    3, 2, 0, 0, 1, 1, 0, 0, 1, 0, 2, 1, 1};    // sa ri .. nam gru

// --- the day cycles ----------------------------------------------------------

// Some names repeat ("Wei" at 5, 11, 16; "Bi" at 13, 18): each entry is its
// own place in the 28-day cycle.
inline constexpr std::array<std::string_view, 28> chinese_mansions = {
    "Jiao", "Kang", "Di",  "Fang", "Xin",  "Wei",   "Ji",  "Dou", "Niu", "Nu",
    "Xu",   "Wei",  "Shi", "Bi",   "Kui",  "Lou",   "Wei", "Mao", "Bi",  "Zui",
    "Can",  "Jing", "Gui", "Liu",  "Xing", "Zhang", "Yi",  "Zhen"};

// Offset k of the month elements, by year element (rows) and gender
// (columns): month m of the year takes five_elements[((m - 1) / 2 + k) % 5].
inline constexpr std::array<std::array<uint8_t, 2>, 5> month_element_offset = {{
    {2, 3},  // Fire
    {4, 0},  // Earth
    {1, 2},  // Iron
    {3, 4},  // Water
    {0, 1},  // Wood
}};

// --- working tables -----------------------------------------------------------

// The daily entries look mansion, yoga and karana names up through these:
// mansion_names, yoga_names and karana_names, fixed from the start (so that
// any number of threads may read them).
inline constexpr NameTable mansion_table = mansion_names.data();
inline constexpr NameTable yoga_table = yoga_names.data();
inline constexpr NameTable karana_table = karana_names.data();

// --- indices ------------------------------------------------------------------

// Years below 7 are named through Y + 1200, a whole number of the 12-, 10-
// and 2-year cycles, so that the remainders stay non-negative.
constexpr int32_t naming_year(int32_t y) {
    return y < 7 ? y + 1200 : y;
}

// Calendar-file year: element index into five_elements, gender index.
constexpr int32_t year_element(int32_t y) {
    return residue(naming_year(y) / 2 - 3, 5);
}
constexpr int32_t year_gender(int32_t y) {
    return residue(naming_year(y), 2);
}
// Year animal (both lists): index into animal_names.
constexpr int32_t year_animal(int32_t y) {
    return residue(static_cast<int64_t>(naming_year(y)) - 7, 12);
}
// New Year list: index into year_elements.
constexpr int32_t year_element10(int32_t y) {
    return residue(static_cast<int64_t>(naming_year(y)) - 5, 10);
}

// Month m (1..12) of a year with element index e and gender g.
constexpr int32_t month_animal(int32_t m) {
    return residue(m + 10, 12);
}
constexpr int32_t month_gender(int32_t m) {
    return residue(m + 1, 2);
}
constexpr int32_t month_element(int32_t m, int32_t e, int32_t g) {
    // In a male year months 11 and 12 take the element after month 10's pair.
    if (g == 0 && m >= 11) return residue(e + (m + 1) / 2, 5);
    return residue((m - 1) / 2 + month_element_offset[residue(e, 5)][residue(g, 2)], 5);
}

// Lunar day d (1..30) of month m (1..12): b = (m - 1) x 30 + d.
constexpr int32_t lunar_day_count(int32_t m, int32_t d) {
    return (m - 1) * 30 + d;
}
constexpr int32_t day_animal(int32_t b) {
    return residue(b + 10, 12);
}
constexpr int32_t day_trigram(int32_t b) {
    return residue(b, 8);
}
// The nine-number, 1..9 (a remainder of 0 is shown as 9).
constexpr int32_t day_nine_number(int32_t b) {
    const int32_t r = residue(b, 9);
    return r == 0 ? 9 : r;
}

// Civil day with Julian day number j.
constexpr int32_t civil_element(JulianDay j) {
    return residue((j - 3) / 2, 5);
}
constexpr int32_t civil_animal(JulianDay j) {
    return residue(j - 2, 12);
}
constexpr int32_t civil_chinese_mansion(JulianDay j) {
    return residue(j - 17, 28);
}

// --- shape of the tables --------------------------------------------------------

namespace name_table_checks {
constexpr bool offsets_follow_rule() {
    for (int e = 0; e < 5; ++e)
        for (int g = 0; g < 2; ++g)
            if (month_element_offset[e][g] != (2 * e + g + 2) % 5) return false;
    return true;
}
constexpr bool elements_in_range() {
    for (uint8_t e : mansion_elements)
        if (e >= four_elements.size()) return false;
    for (uint8_t e : weekday_elements)
        if (e >= four_elements.size()) return false;
    return true;
}
}  // namespace name_table_checks
static_assert(name_table_checks::offsets_follow_rule());
static_assert(name_table_checks::elements_in_range());
static_assert(mansion_names.size() == mansion_elements.size());
static_assert(yoga_names.size() == 27 && karana_names.size() == 11);

}  // namespace tsurphu::core
