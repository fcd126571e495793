// SPDX-License-Identifier: MIT
// The civil day on which a lunar day ends: general day, Julian day, western date.
#pragma once

#include <cstdint>

#include "engine/true_day.h"

// spyi_zhag and julian_day from month_count, tib_day and gza_dag[0]; then
// jd_to_western(julian_day).
void calc_spyi_zhag();
// calc_spyi_zhag without the western date: spyi_zhag and julian_day only.
void calc_day_number();
// The western date of a Julian day number (Julian calendar before
// 1582-10-15, Gregorian from it) and its weekday, 0 = Saturday.
struct WesternDate {
    int32_t day, month, year;  // month 1..12
    int32_t weekday_index;     // 0..6
};
WesternDate western_date(int32_t jd);
// western_date(jd) into the state: weekday_index, west_day, west_month,
// west_year.
void jd_to_western(int32_t jd);

// Lunar day d of the prepared month as a whole: tib_day = d, then
// calc_true_day and calc_spyi_zhag.
void calc_lunar_day(int32_t d);
// Where lunar day d of the prepared month ends: calc_true_day_end, then
// calc_spyi_zhag; the whole calc_lunar_day where the shortcut does not
// apply.  For runs of days whose other state is not read.
void calc_lunar_day_end(const MonthMeans& month, int32_t d);
// calc_lunar_day_end without the western date where the shortcut applies:
// for runs that read only the Julian day of where each lunar day ends.
void calc_lunar_day_number(const MonthMeans& month, int32_t d);
// The lunar day before day 1 of the prepared month: day 30 of the month
// whose month count is one less (the month before in the calendar; before
// a delayed month, its intercalary half), computed as that month computes
// it, from its own mean weekday, mean sun and anomaly.  Leaves tib_day 30
// and where that day ends (as calc_lunar_day_end does); month_count, the
// mean weekday and sun and the anomaly describe the prepared month again.
void calc_day_before_month();
// The New Year day of the year whose first month is prepared, as the New
// Year list gives it: the civil day on which lunar day 1 ends, or the next
// one when lunar day 1 is omitted (it ends on the civil day on which the
// month before ends).  Leaves lunar day 1 in the state with that civil day.
void calc_new_year_day();
