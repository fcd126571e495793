// SPDX-License-Identifier: MIT
// The civil day on which a lunar day ends: general day, Julian day, western
// date; and the New Year of years.dat.
#pragma once

#include <cstdint>

#include "arith/julian_day.h"
#include "arith/lists.h"
#include "arith/residue.h"
#include "engine/epoch.h"
#include "engine/mean.h"
#include "engine/true_day.h"

namespace tsurphu::core {

// The general day count of a civil day and its Julian day number.
struct DayNumber {
    int32_t spyi_zhag;
    JulianDay julian_day;  // formed in 32 bits
};
// Given a lunation, a lunar day d and the weekday on which it truly ends
// (gza_dag[0]), returns the civil day on which it ends: the mean day count,
// truncated, moved onto the true weekday.  A forward move of more than two
// days raises the GENERAL DAY message.
DayNumber day_number(const Epoch& epoch, int32_t lunation, int32_t d, int32_t true_weekday);

// The weekday of Julian day number jd, 0 = Saturday; the one home of it.
// JD 0 was a Monday: the non-negative residue of jd + 2, so every value
// gives a weekday in 0..6.
constexpr int32_t weekday_of_jd(JulianDay jd) {
    return residue(jd + 2, 7);
}

// The western date of a Julian day number (Julian calendar before
// 1582-10-15, Gregorian from it) and its weekday, 0 = Saturday.
struct WesternDate {
    int32_t day, month, year;  // month 1..12
    int32_t weekday_index;     // 0..6

    friend bool operator==(const WesternDate&, const WesternDate&) = default;
};
WesternDate western_date(JulianDay jd);
// Given the western date of Julian day jd, returns that of jd + 1: the
// same as western_date(jd + 1), stepped instead of converted (for writers
// that walk the days in order).
WesternDate day_after(const WesternDate& w, JulianDay jd);

// Where one lunar day ends: the true sun and the true weekday at its end,
// and the civil day (Julian day number).
struct LunarDayEnd {
    List5 nyi_dag{}, gza_dag{};
    JulianDay julian_day = 0;

    friend bool operator==(const LunarDayEnd&, const LunarDayEnd&) = default;
};
// Given a month's start and means and a lunar day d, returns where lunar
// day d ends: by true_day_end, or the whole true_day where that shortcut
// does not apply.
LunarDayEnd lunar_day_end(const Epoch& epoch, const MonthStart& month, const MonthMeans& means,
                          int32_t d);

// Given a month's start, returns where the lunar day before its day 1 ends:
// day 30 of the month whose lunation is one less (the month before in
// the calendar; before a delayed month, its intercalary half), computed as
// that month computes it, from its own mean weekday, mean sun and anomaly.
LunarDayEnd day_before_month(const Epoch& epoch, const MonthStart& month);

// Given the start of a year's first month, returns the New Year of
// years.dat: the civil day on which lunar day 1 ends, or the next one when
// lunar day 1 is omitted (it ends on the civil day on which the month
// before ends).  The observed New Year of the library and the commands
// (lib/months.h, observed_new_year_jd) is instead the civil day within
// which the year begins, which for an omitted lunar day 1 is the civil day
// on which the month before ends: the two differ by one day exactly there.
struct NewYearDay {
    TrueDay day_1;         // lunar day 1 of the first month
    int32_t spyi_zhag;     // the general day on which it ends
    JulianDay julian_day;  // the New Year: that civil day, or the next one
};
NewYearDay new_year_of_years_dat(const Epoch& epoch, const MonthStart& first_month);

}  // namespace tsurphu::core
