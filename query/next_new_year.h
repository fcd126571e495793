// SPDX-License-Identifier: MIT
// The next New Year from a given civil day, for `tsurphu losar` without a
// year.
#pragma once

#include <tsurphu/calendar.h>

#include <chrono>

namespace query {

// The first New Year day on or after civil day `t` (t itself when it is a
// New Year day, even one named lunar day 30 of the year before because its
// lunar day 1 is omitted).  Returns the Tibetan year that begins; throws
// usage_error when no New Year of the range is left, and as
// tsurphu::day_of for a day outside the range.
int32_t next_new_year(std::chrono::sys_days t, const tsurphu::Options& options);

}  // namespace query
