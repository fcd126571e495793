// SPDX-License-Identifier: MIT
// The day object in words, for people: the commands' text output, the
// descriptions of the iCalendar events and the printable pages share it.
#pragma once

#include <tsurphu/calendar.h>

#include <string>
#include <string_view>
#include <vector>

#include "formats/labels.h"

namespace formats {

// "Wed 18 Feb 2026".
std::string western_text(const tsurphu::Day& day);
// The same appended to `out`.
void append_western_text(std::string& out, const tsurphu::Day& day);

// The Tibetan date of a day in words, through one formatter for both
// scripts: the day's names (tsurphu::names) and the pieces of the date in
// the order each script writes them.
//
// English: "Fire-male-Horse year 2026, month 1, lunar day 1"; the month
// reads "intercalary month 6" or "delayed month 6" for the halves of a
// doubled month, and a doubled lunar day adds " (first of two days)" or
// " (second of two days)".  Tibetan script: the year's name with ལོ and the
// year in Tibetan digits, the month (and ཟླ་ལྷག in an intercalary month),
// the lunar day (and ཚེས་ལྷག on either day of a doubled one), the weekday,
// separated by spaces: "མེ་ཕོ་རྟ་ལོ ༢༠༢༦ ཟླ་བ་དང་པོ ཚེས་༡ གཟའ་ལྷག་པ".
std::string tibetan_text(const tsurphu::Day& day,
                         tsurphu::Script script = tsurphu::Script::latin);

// A lunar date of its year: as tibetan_text without the doubled day's note
// and the weekday ("Fire-male-Horse year 2026, month 5, lunar day 10";
// "མེ་ཕོ་རྟ་ལོ ༢༠༢༦ ཟླ་བ་ལྔ་པ ཚེས་༡༠").
std::string lunar_date_text(const tsurphu::LunarDate& date,
                            tsurphu::Script script = tsurphu::Script::latin);

// tibetan_text and the New Year on a New Year day: " (New Year)", or
// " ལོ་གསར" ("མེ་ཕོ་རྟ་ལོ ༢༠༢༦ ཟླ་བ་དང་པོ ཚེས་༡ གཟའ་ལྷག་པ ལོ་གསར", the
// headline of the day object's bo).
std::string tibetan_headline(const tsurphu::Day& day,
                             tsurphu::Script script = tsurphu::Script::latin);

// The same appended to `out`, with the day's names in `script`
// (tsurphu::names) given.
void append_tibetan_headline(std::string& out, const tsurphu::Day& day,
                             const tsurphu::Names& names, tsurphu::Script script);

// The first line of `tsurphu date`: western_text, ": ", tibetan_headline.
std::string headline(const tsurphu::Day& day, tsurphu::Script script = tsurphu::Script::latin);
// The same appended to `out`, which a caller reuses from event to event.
void append_headline(std::string& out, const tsurphu::Day& day,
                     tsurphu::Script script = tsurphu::Script::latin);
// The same with the day's names in `script` (tsurphu::names) given.
void append_headline(std::string& out, const tsurphu::Day& day, const tsurphu::Names& names,
                     tsurphu::Script script);

// True when the two days carry the same Tibetan date: year, month and its
// kind, lunar day and its kind, the lunar days omitted within, New Year.
// Comparing a day in both traditions tells where they name it differently.
bool same_tibetan_date(const tsurphu::Day& a, const tsurphu::Day& b);

// The day's particulars, one labelled line each, in this order: the
// lunar day omitted within it, the doubled lunar day it is half of, the
// mansion, yoga, karana, notes and festival.  Lines without a text (the
// mansion of a Phugpa day, a day without festival) are left out.  The
// label and the text are in `script`: in Tibetan the omitted and doubled
// lines name the lunar day with ཚེས་ཆད, or ཚེས་ལྷག་སྔ་མ and ཚེས་ལྷག་ཕྱི་མ for
// the first and second of its days, and the notes are joined by the shad.
struct Detail {
    Label label;  // omitted, doubled, mansion, ...: its words are formats::label's
    std::string text;
};
std::vector<Detail> details(const tsurphu::Day& day,
                            tsurphu::Script script = tsurphu::Script::latin);

}  // namespace formats
