// SPDX-License-Identifier: MIT
// Civil days made by hand, for the rules that read only a few of a day's
// fields.
#pragma once

#include <tsurphu/calendar.h>

#include <chrono>
#include <vector>

namespace export_testing {

// A day of month `month` of Tibetan year `year` that carries lunar day
// `lunar_day`, on the western date `western`.
inline tsurphu::Day day(int32_t year, int32_t month, int32_t lunar_day,
                        std::chrono::year_month_day western = std::chrono::year{2026} /
                                                              std::chrono::March / 1) {
    tsurphu::Day d;
    d.western = western;
    d.weekday = std::chrono::weekday{std::chrono::sys_days{western}};
    d.julian_day =
        static_cast<int32_t>(std::chrono::sys_days{western}.time_since_epoch().count()) + 2440588;
    d.tibetan_year = year;
    d.year_name = "Fire-male-Horse";
    d.month = month;
    d.month_name = "Iron-male-Tiger";
    d.lunar_day = lunar_day;
    return d;
}

}  // namespace export_testing
