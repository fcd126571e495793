// SPDX-License-Identifier: MIT
// The day object in words, for people: the commands' text output, the
// descriptions of the iCalendar events and the printable pages share it.
#pragma once

#include <tsurphu/calendar.h>

#include <string>
#include <string_view>
#include <vector>

namespace formats {

// "Wed 18 Feb 2026".
std::string western_text(const tsurphu::Day& day);

// "Fire-male-Horse year 2026, month 1, lunar day 1"; the month reads
// "intercalary month 6" or "delayed month 6" for the halves of a doubled
// month, and a doubled lunar day adds " (first of two days)" or
// " (second of two days)".
std::string tibetan_text(const tsurphu::Day& day);

// "Fire-male-Horse year 2026, month 5, lunar day 10" for a lunar date of
// the year named year_name; as tibetan_text without the doubled day's note.
std::string lunar_date_text(const tsurphu::LunarDate& date, std::string_view year_name);

// tibetan_text, and " (New Year)" on a New Year day.
std::string tibetan_headline(const tsurphu::Day& day);
// The first line of `tsurphu date`: western_text, ": ", tibetan_headline.
std::string headline(const tsurphu::Day& day);

// True when the two days carry the same Tibetan date: year, month and its
// kind, lunar day and its kind, the lunar days omitted within, New Year.
// Comparing a day in both traditions tells where they name it differently.
bool same_tibetan_date(const tsurphu::Day& a, const tsurphu::Day& b);

// The day's particulars, one labelled line each, in this order: the
// lunar day omitted within it, the doubled lunar day it is half of, the
// mansion, yoga, karana, notes and festival.  Lines without a text (the
// mansion of a Phugpa day, a day without festival) are left out.
struct Detail {
    std::string_view label;  // "omitted", "doubled", "mansion", ...
    std::string text;
};
std::vector<Detail> details(const tsurphu::Day& day);

}  // namespace formats
