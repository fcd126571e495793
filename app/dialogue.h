// SPDX-License-Identifier: MIT
// What the explorer and the search test share: the supported range of a
// typed date, the month step, and the guarded table look-ups they print.
#pragma once

#include <cstdint>

#include "output/run_state.h"

namespace tsurphu::app {

// A Tibetan date as the dialogues hold it (tib_day, tib_month, tib_year).
struct TibDate {
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
};

inline constexpr const char* date_range_message =
    "Dates must lie between month 3 of 1852 and the year 9999, with months 0 to 13 and lunar "
    "days 0 to 99.\n";

// Year 1852..9999, month 0..13, lunar day 0..99, and not before month 3 of
// 1852 (the epoch month).  Every figure of such a date is exact.
bool date_in_range(const TibDate& d);

TibDate current_date(const output::RunState& s);  // tib_day, tib_month, tib_year
void set_current_date(output::RunState& s, const TibDate& d);

// The next month: the month number grows only while leap_pending is 0 (the
// delayed half of a doubled month keeps it); then, as a test of its own, a
// month above 12 becomes month 1 of the next year.  The day is kept.
TibDate next_month(const output::RunState& s, TibDate d);

// epoch_names[the epoch's index] and weekday_names[i]; "" outside the
// tables.
const char* epoch_heading(const output::RunState& s);
const char* weekday_name(int32_t i);

}  // namespace tsurphu::app
