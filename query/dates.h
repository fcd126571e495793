// SPDX-License-Identifier: MIT
// The dates and numbers of the command line, read strictly: a text that is
// not exactly what is asked for is a usage_error whose reason quotes it and
// says what is wrong.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace query {

// "YYYY-MM-DD": a year of four digits, or five not starting with 0 (the
// calendar's range ends in the western year 10000), then two-digit month
// and day.  The day must exist in that month of the Gregorian calendar.
// Whether the date lies in the calendar's range is the library's question.
std::chrono::year_month_day parse_date(std::string_view text);

// "YYYY-MM", the year as in parse_date.
std::chrono::year_month parse_year_month(std::string_view text);

// A whole decimal number min..max (digits only, no sign, no spaces).
// `what` names it in the reason: "month", "lunar day".
int32_t parse_number(std::string_view text, std::string_view what, int32_t min, int32_t max);

// A Tibetan year of the calendar's range, tsurphu::first_year ..
// tsurphu::last_year; the reason of a year outside names the range.
int32_t parse_tibetan_year(std::string_view text);

// The time of a run whose output must be reproducible: the seconds since
// 1970 that `value` (SOURCE_DATE_EPOCH's, nullptr when unset) gives, else
// `now`.  An empty value counts as unset.  A value that is not a whole
// number of seconds from 0 to 253402300799 (the last second of the year
// 9999) is a usage_error naming the variable.
int64_t epoch_seconds(const char* value, int64_t now);

// epoch_seconds of this process's SOURCE_DATE_EPOCH and the clock.
int64_t source_date_epoch();

// Today in the local time zone (TZ honoured).  The tests fix it with
// TSURPHU_TEST_TODAY=YYYY-MM-DD, for answers counted from today.
std::chrono::year_month_day today();

}  // namespace query
