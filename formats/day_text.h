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

// lunar_date_text, or in Tibetan script: the year's name, the year, the
// month (and ཟླ་ལྷག), the lunar day: "མེ་ཕོ་རྟ་ལོ ༢༠༢༦ ཟླ་བ་ལྔ་པ ཚེས་༡༠".
std::string lunar_date_text(const tsurphu::LunarDate& date, tsurphu::Script script);

// tibetan_text, and " (New Year)" on a New Year day.
std::string tibetan_headline(const tsurphu::Day& day);
// The first line of `tsurphu date`: western_text, ": ", tibetan_headline.
std::string headline(const tsurphu::Day& day);

// The whole Tibetan date in Tibetan script, on one line, its parts
// separated by spaces: the year's name with ལོ and the year in Tibetan
// digits, the month (and ཟླ་ལྷག in an intercalary month), the lunar day (and
// ཚེས་ལྷག on either day of a doubled one), the weekday, and ལོ་གསར on a New
// Year day: "མེ་ཕོ་རྟ་ལོ ༢༠༢༦ ཟླ་བ་དང་པོ ཚེས་༡ གཟའ་ལྷག་པ ལོ་གསར".
std::string tibetan_script_headline(const tsurphu::Day& day);

// tibetan_headline or tibetan_script_headline; headline with the latter
// after western_text in Tibetan script.
std::string tibetan_headline(const tsurphu::Day& day, tsurphu::Script script);
std::string headline(const tsurphu::Day& day, tsurphu::Script script);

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
// The same lines with their texts in `script` (the labels stay English:
// they are the program's own words).  In Tibetan script the omitted and
// doubled lines name the lunar day with ཚེས་ཆད or ཚེས་ལྷག, the notes are
// joined by the shad.
std::vector<Detail> details(const tsurphu::Day& day, tsurphu::Script script);

}  // namespace formats
