// SPDX-License-Identifier: MIT
// The two counts of Tibetan years a reader meets: the year numbered by the
// western year in which it begins (2026), which the commands take, and
// the royal year, counted from the first king (2026 + 127 = 2153), which
// many printed calendars carry; and the place of a year in the sixty-year
// rab byung cycles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace query {

// Royal year = Tibetan year + tsurphu::royal_year_offset (<tsurphu/calendar.h>).

// A year argument: a Tibetan year (parse_tibetan_year), or with `royal` a
// royal year of the calendar's range (1980 to 10126), given back as the
// Tibetan year.  A usage_error otherwise.
int32_t parse_year_count(std::string_view text, bool royal);

// For a reason about Tibetan year `year` as typed without --royal: when
// the year is one the royal count gives the years around ours (2100 to
// 2200, Tibetan years 1973 to 2073), " (read as a Tibetan year; as a royal
// year 2153 is Tibetan year 2026: add --royal)", else "".
std::string royal_hint(int32_t year);

// For one year typed without --royal, answered as the Tibetan year it
// names: when read as a royal year it names a Tibetan year within 60
// years of `current`, "note: 2154 is also the royal year of 2027 (use
// --royal)", else "".
std::string royal_note(int32_t year, int32_t current);

// royal_note of `year` and the Tibetan year of today, on standard error
// as the program's message, when there is one.
void note_royal_year(int32_t year);

}  // namespace query
