// SPDX-License-Identifier: MIT
// `tsurphu help terms`: the words of the calendar in one or two lines
// each.  The manual page's GLOSSARY carries the same texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cli {

// An entry of the table below, filled by position: the name first, then the text. Both members
// have the same type, so an entry with the two swapped still compiles. The array's size is written
// out as 22: a new entry needs a larger number or the build fails, and a number larger than the
// entries leaves empty ones at the end.
struct Term {
    // A view, not a copy: the characters must outlive the entry. The string literals of the table
    // last as long as the program, which also lets the table be constexpr; a name taken from a
    // temporary std::string would dangle.
    std::string_view name;
    // One unbroken text without line ends. The compiler joins adjacent literals with nothing
    // between them, so each piece that ends between two words keeps its trailing space. Figures in
    // the texts are typed, not computed, and must agree with the calendar by hand: 2026 - 1027 =
    // 999 years, which is 16 full cycles of 60 and 39 years more, hence year 40 of the 17th; 2026
    // + 127 = 2153; and 1853 to 9999 is 8,147 years.
    std::string_view text;
};

// In the order a reader meets them in the output of `date`.
inline constexpr std::array<Term, 22> terms = {{
    {"lunar day",
     "A thirtieth of the lunar month, from new moon to new moon; a civil day carries the lunar "
     "day that is current at its daybreak."},
    {"omitted lunar day",
     "A lunar day that begins and ends within one civil day, so that no civil day carries it; "
     "its observances are kept on the civil day within which it falls."},
    {"doubled lunar day",
     "A lunar day current at two daybreaks, so that two civil days carry it; the grids mark "
     "them '='."},
    {"intercalary month",
     "A month counted twice, as the calendar's own rule for keeping months and seasons together "
     "requires; its first half is the intercalary month."},
    {"delayed month",
     "The second (regular) half of a doubled month; the festivals of a doubled month are kept "
     "in its intercalary half."},
    {"rab byung",
     "The sixty-year cycle of years, named by element, gender and animal; the first cycle "
     "began in 1027, so 2026 is year 40 of the 17th."},
    {"royal year",
     "A count of years from the first king of Tibet: the Tibetan year plus 127, so 2026 is "
     "2153."},
    {"lunar mansion",
     "One of the 27 parts of the moon's path (rgyu skar), the one in which the moon stands on "
     "the day."},
    {"yoga",
     "One of 27 combinations (sbyor ba) reckoned from the sun's and the moon's places added "
     "together."},
    {"karana",
     "Half of a lunar day (byed pa): seven names that recur through the month and four fixed "
     "ones around the new moon."},
    {"element pair",
     "The element of the weekday with the element of the lunar mansion (khams sbyor), read "
     "together for the quality of the day."},
    {"trigram", "One of the eight trigrams (spar kha) that follow each other through the days."},
    {"nine-number",
     "One of the nine numbers (sme ba) of the magic square, 1 to 9, that follow each other "
     "through the days."},
    {"zin phung",
     "A day note of the calendar files on five lunar days of every month, six apart: a day "
     "counted unfavourable."},
    {"nyi nag",
     "A 'black day', one lunar day of each month, unfavourable; in month 1 written in full, "
     "nyi nag ngan pa dgu 'dzom, 'where nine bad things meet'."},
    {"klu bzlog",
     "A day note of the nagas (klu), the spirits of the waters and the earth: their turning "
     "away."},
    {"klu thebs", "A day note of the nagas (klu): their coming."},
    {"yan kwong",
     "A day note on one lunar day of each month (two in month 7): a day counted unlucky for "
     "undertakings."},
    {"New Year",
     "Losar, lunar day 1 of month 1. The program names two days for it, which differ only in a "
     "year whose lunar day 1 is omitted (281 of the 8,147 years 1853 to 9999): the observed New "
     "Year and the New Year of years.dat."},
    {"observed New Year",
     "The New Year that losar, date, month, year, western, the exports, the printed year and "
     "the library give. Tsurphu: the civil day within which lunar day 1 of month 1 falls; when "
     "that lunar day is omitted, the last civil day of the old year, named its lunar day 30. "
     "Phugpa: the first civil day of month 1."},
    {"New Year of years.dat",
     "The New Year that menu item 5 and new-years list in years.dat: the observed New Year, "
     "except in a year whose lunar day 1 is omitted, where it is the civil day after it, the "
     "first to carry a lunar day of the new year."},
    {"anniversary",
     "A date a person keeps every Tibetan year, MONTH/DAY in the anniversaries file: on the "
     "civil day that carries that lunar day; an omitted lunar day on the civil day within which "
     "it ends; a doubled one on the first of its two days; in a doubled month in the delayed "
     "half, which holds the number in its regular place (the intercalary half is the month "
     "added before it)."},
}};

// The terms as `help terms` prints them: each name, then its text
// indented on lines of at most 79 columns.
std::string terms_text();

}  // namespace cli
