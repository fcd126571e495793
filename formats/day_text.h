// The day object in words, for people: the commands' text output, the
// descriptions of the iCalendar events and the printable pages share it.
#pragma once

#include <string>

#include <tsurphu/calendar.h>

namespace formats {

// "Wed 18 Feb 2026".
std::string western_text(const tsurphu::Day& day);

// "Fire-male-Horse year 2026, month 1, lunar day 1"; the month reads
// "intercalary month 6" or "delayed month 6" for the halves of a doubled
// month, and a doubled lunar day adds " (first of two days)" or
// " (second of two days)".
std::string tibetan_text(const tsurphu::Day& day);

// The first line of `tsurphu date`: western_text, ": ", tibetan_text, and
// " (New Year)" on a New Year day.
std::string headline(const tsurphu::Day& day);

}  // namespace formats
