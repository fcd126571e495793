// SPDX-License-Identifier: MIT
// The calendar's names in Wylie, the source of their Tibetan forms
// (names/tibetan.h).  Each table is indexed as its English counterpart in
// names/name_tables.h, or as its comment says.  The lunar mansions, yogas,
// karanas and trigrams are written in Wylie in the calendar files as well,
// from these tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "names/stored.h"

namespace tsurphu::core {

namespace names {

// --- the sexagenary cycle and the four elements -------------------------------

// As five_elements: Fire, Earth, Iron, Water, Wood.
inline constexpr std::array<std::string_view, 5> five_elements_wylie = {"me", "sa", "lcags", "chu",
                                                                        "shing"};
// As four_elements: Earth, Water, Fire, Wind.
inline constexpr std::array<std::string_view, 4> four_elements_wylie = {"sa", "chu", "me", "rlung"};
// As gender_names: male, female.
inline constexpr std::array<std::string_view, 2> genders_wylie = {"pho", "mo"};
// As animal_names: Rabbit, Dragon, Snake, Horse, Sheep, Monkey, Bird, Dog,
// Pig, Mouse, Ox, Tiger.
inline constexpr std::array<std::string_view, 12> animals_wylie = {
    "yos", "'brug", "sbrul", "rta",    "lug",   "spre'u",
    "bya", "khyi",  "phag",  "byi ba", "glang", "stag"};

// By weekday, 0 = Sunday (std::chrono::weekday::c_encoding).
inline constexpr std::array<std::string_view, 7> weekdays_wylie = {
    "gza' nyi ma",  "gza' zla ba",   "gza' mig dmar", "gza' lhag pa",
    "gza' phur bu", "gza' pa sangs", "gza' spen pa"};

// Month 1..12 at index 0..11: zla ba and the ordinal.
inline constexpr std::array<std::string_view, 12> months_wylie = {
    "zla ba dang po", "zla ba gnyis pa", "zla ba gsum pa",     "zla ba bzhi pa",
    "zla ba lnga pa", "zla ba drug pa",  "zla ba bdun pa",     "zla ba brgyad pa",
    "zla ba dgu pa",  "zla ba bcu pa",   "zla ba bcu gcig pa", "zla ba bcu gnyis pa"};

// The words of a date.
inline constexpr std::string_view year_word_wylie = "lo";            // after a year's name
inline constexpr std::string_view new_year_wylie = "lo gsar";        // New Year
inline constexpr std::string_view intercalary_wylie = "zla lhag";    // the first of a doubled month
inline constexpr std::string_view lunar_day_wylie = "tshes";         // before the day's digits
inline constexpr std::string_view doubled_day_wylie = "tshes lhag";  // a doubled lunar day
inline constexpr std::string_view omitted_day_wylie = "tshes chad";  // an omitted lunar day
inline constexpr std::string_view royal_year_wylie = "bod rgyal lo";  // the royal year count
inline constexpr std::string_view rabjung_wylie = "rab byung";        // the sixty-year cycle

// --- observances -------------------------------------------------------------------

// The festivals' names are names/festivals.h's, beside their English.

// The monthly practice days by lunar day.
struct MonthlyName {
    int32_t day;  // 1..30
    std::string_view wylie;
};
inline constexpr std::array<MonthlyName, 6> monthly_days_wylie = {{
    {8, "sman bla dang sgrol ma"},
    {10, "gu ru tshes bcu"},
    {15, "nya"},
    {25, "mkha' 'gro ma"},
    {29, "chos skyong"},
    {30, "gnam stong"},
}};

// --- lunar mansions, yogas, karanas, trigrams ----------------------------------

inline constexpr std::array<std::string_view, 27> mansion_wylie = {
    "tha skar", "bra nye", "smin drug",   "snar ma",     "mgo",         "lag",      "nabs so",
    "rgyal",    "skag",    "mchu",        "gre",         "dbo",         "me bzhi",  "nag pa",
    "sa ri",    "sa ga",   "lha mtshams", "snron",       "snrubs",      "chu stod", "chu smad",
    "gro zhin", "mon gre", "mon gru",     "khrums stod", "khrums smad", "nam gru"};

inline constexpr std::array<std::string_view, 27> yoga_wylie = {
    "rnam sel",    "mdza' bo",   "tshe dang ldan pa", "skal bzang", "dge byed",   "shin tu 'grams",
    "las bzang",   "'dzin byed", "zug rngu",          "'grams",     "'phel",      "brtan pa",
    "yongs bsnun", "dga' ba",    "rdo rje",           "dngos grub", "phan tshun", "mchog can",
    "yongs 'joms", "zhi ba",     "grub pa",           "bsgrub bya", "dge ba",     "dkar po",
    "tshangs pa",  "dbang po",   "'khon 'dzin"};

// The seven movable karanas, then the four fixed ones (7 to 10).
inline constexpr std::array<std::string_view, 11> karana_wylie = {
    "gdab pa", "byis pa",    "rigs can",  "til rdung",  "khyim skyes", "tshong ba",
    "vishti",  "mi sdug pa", "bkra shis", "rkang bzhi", "klu"};

// The same names kept side by side, and the tables of views into them that
// the days carry (by whose address names::index_by_address finds the
// index).  The Tibetan forms are built from the literals above: a view
// into a table cannot be read while the compiler checks pointers.
inline constexpr auto mansion_store = stored<24>(mansion_wylie);
inline constexpr auto yoga_store = stored<24>(yoga_wylie);
inline constexpr auto karana_store = stored<24>(karana_wylie);
inline constexpr auto mansion_names = views_of(mansion_store);
inline constexpr auto yoga_names = views_of(yoga_store);
inline constexpr auto karana_names = views_of(karana_store);

inline constexpr std::array<std::string_view, 8> trigram_names = {"zon",  "li",   "khon", "dwa",
                                                                  "khen", "kham", "gin",  "zin"};

// Names as the tables write them whose Tibetan is spelled otherwise: the
// Sanskrit karana, and the mansion written as its name sounds.
struct Spelling {
    std::string_view as_written, spelled;
};
inline constexpr std::array<Spelling, 2> spellings = {{
    {"vishti", "biSh+Ti"},
    {"gro zhin", "gro bzhin"},
}};

// The Wylie to read for a name of the tables.
constexpr std::string_view spelled(std::string_view wylie) {
    for (const Spelling& s : spellings)
        if (s.as_written == wylie) return s.spelled;
    return wylie;
}

// --- the day markings of the calendar files -----------------------------------

// The lunar days of a month on which one marking falls, as bits 1..30.
constexpr uint32_t day_bits(std::initializer_list<int> list) {
    uint32_t bits = 0;
    for (int d : list) bits |= uint32_t{1} << d;
    return bits;
}

inline constexpr int marking_count = 5;

// Marking names in the order they are written; month 1 writes the last one
// in its long form.
inline constexpr std::array<std::string_view, marking_count> marking_names = {
    "yan kwong", "klu bzlog", "klu thebs", "zin phung", "nyi nag"};
inline constexpr std::string_view nyi_nag_month_1 = "nyi nag ngan pa dgu 'dzom";

constexpr std::string_view marking_name(int month, int k) {
    return (k == 4 && month == 1) ? nyi_nag_month_1 : marking_names[static_cast<size_t>(k)];
}

// Days of each marking, by month 1..12.
//   yan kwong      klu bzlog               klu thebs               zin phung                nyi nag
inline constexpr std::array<std::array<uint32_t, marking_count>, 12> marking_days = {{
    {day_bits({13}), day_bits({5, 10, 15}), day_bits({14}), day_bits({1, 7, 13, 19, 25}),
     day_bits({7})},
    {day_bits({11}), day_bits({8, 18, 20, 22, 28}), day_bits({10}), day_bits({1, 7, 13, 19, 25}),
     day_bits({14})},
    {day_bits({9}), day_bits({}), day_bits({25}), day_bits({1, 7, 13, 19, 25}), day_bits({21})},
    {day_bits({7}), day_bits({20, 25}), day_bits({8, 15}), day_bits({6, 12, 18, 24, 30}),
     day_bits({8})},
    {day_bits({5}), day_bits({8, 15}), day_bits({20, 22}), day_bits({6, 12, 18, 24, 30}),
     day_bits({16})},
    {day_bits({3}), day_bits({11, 13, 15, 23}), day_bits({5, 20, 25}),
     day_bits({6, 12, 18, 24, 30}), day_bits({24})},
    {day_bits({1, 29}), day_bits({5, 6}), day_bits({9, 19}), day_bits({3, 9, 15, 21, 27}),
     day_bits({9})},
    {day_bits({27}), day_bits({3, 6, 9, 13, 16}), day_bits({5, 15}), day_bits({3, 9, 15, 21, 27}),
     day_bits({18})},
    {day_bits({25}), day_bits({9, 10, 19}), day_bits({1, 11, 21, 22, 23}),
     day_bits({3, 9, 15, 21, 27}), day_bits({27})},
    {day_bits({23}), day_bits({9, 10, 19, 26}), day_bits({8, 15, 18}),
     day_bits({4, 10, 16, 22, 28}), day_bits({10})},
    {day_bits({21}), day_bits({2, 6, 16, 20, 26}), day_bits({7, 15, 21}),
     day_bits({4, 10, 16, 22, 28}), day_bits({20})},
    {day_bits({19}), day_bits({}), day_bits({}), day_bits({4, 10, 16, 22, 28}), day_bits({30})},
}};

// Whether marking k falls on lunar day d (1..30) of month m (1..12).
constexpr bool marked(int m, int d, int k) {
    return (marking_days[static_cast<size_t>(m - 1)][static_cast<size_t>(k)] >> d & 1) != 0;
}

}  // namespace names

}  // namespace tsurphu::core
