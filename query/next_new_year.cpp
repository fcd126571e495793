// SPDX-License-Identifier: MIT
#include "query/next_new_year.h"

#include "query/errors.h"

namespace query {

// Looks up the Tibetan year that contains t and returns it if its New Year is not yet past, else
// the following year, provided that one is still in range.
int32_t next_new_year(std::chrono::sys_days t, const tsurphu::Options& options) {
    const int32_t y = tsurphu::day_of(t, options).tibetan_year;
    if (std::chrono::sys_days{tsurphu::new_year(y, options).western} >= t) return y;
    if (y + 1 > tsurphu::last_year)
        throw usage_error("no New Year of the calendar's range falls after " +
                          std::to_string(static_cast<int>(std::chrono::year_month_day{t}.year())));
    return y + 1;
}

}  // namespace query
