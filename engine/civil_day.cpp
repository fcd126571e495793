// SPDX-License-Identifier: MIT
// The civil day on which a lunar day ends: general day count, Julian day
// number, western date and weekday.
//
// Intermediate values are formed in 64 bits and narrowed with static_cast
// (modulo 2^32, well defined); within the calendar's range every one of
// them fits in 32 bits and nothing is narrowed.
#include "engine/civil_day.h"

#include <cstdint>
#include <optional>

#include "arith/diagnostics.h"
#include "arith/residue.h"
#include "arith/scaled.h"
#include "engine/mean.h"
#include "engine/true_day.h"

namespace tsurphu::core {

namespace {

// Mean length of a lunar day in days: 2806587 / 2851200 (0.984353).
constexpr int64_t lunar_day_num = 2806587;
constexpr int64_t lunar_day_den = 2851200;
constexpr int32_t week = 7;
constexpr int32_t first_gregorian_jd = 2299161;  // 1582-10-15

}  // namespace

// Before the epoch month the day count is negative; its weekday is then
// the non-negative residue, so the move onto the true weekday stays a few
// days.
DayNumber day_number(const Epoch& epoch, int32_t lunation, int32_t d, int32_t true_weekday) {
    const int64_t n = int64_t{lunation} * 30 + d;  // lunar days since the epoch
    const auto mean_day = static_cast<int32_t>(n * lunar_day_num / lunar_day_den);
    int64_t r = residue(int64_t{mean_day} + epoch.gza_offset, week);  // weekday of the mean day
    int64_t g = true_weekday;
    if (r != g) {
        if (r > 4 && g < 2)
            g += week;  // the true weekday has passed the end of the week
        else if (g > 4 && r < 2)
            r += week;
    }
    DayNumber out{};
    out.spyi_zhag = static_cast<int32_t>(mean_day + g - r);
    if (g - r > 2) diag_printf("\nERROR IN GENERAL DAY ROUTINE: %d\n", static_cast<int32_t>(g - r));
    out.julian_day = static_cast<int32_t>(int64_t{out.spyi_zhag} + epoch.jd_offset);
    return out;
}

// The western date and weekday (0 = Saturday) of Julian day number jd: the
// Julian calendar before 1582-10-15, the Gregorian from it; years before 1
// astronomically (0 is 1 BC).
//
// Divisions truncate toward zero and every dividend is non-negative from
// JD -1401 on.  Further back the four-year cycle is counted with the
// rounded-down quotient, and the weekday is the non-negative residue of
// jd + 2 (equal to ((jd + 1) mod 7) + 1, with 7 read as 0, from JD -1 on),
// so every Julian day in the int32_t range gives a real date and a
// weekday in 0..6.
WesternDate western_date(JulianDay jd) {
    const int64_t day = jd;
    WesternDate w{};
    w.weekday_index = weekday_of_jd(day);
    int64_t d, m, y;
    if (jd < first_gregorian_jd) {
        const int64_t c = floor_div(day + 1401, 1461);  // four-year cycles
        const int64_t k = day + 1402 - 1461 * c;        // 1..1461, day of the cycle
        const int64_t yc = (k - 1) / 365 - k / 1461;    // 0..3, year of the cycle
        const int64_t i = k - 365 * yc + 30;
        const int64_t j = 80 * i / 2447;
        d = i - 2447 * j / 80;
        const int64_t l = j / 11;
        m = j + 2 - 12 * l;
        y = 4 * c + yc + l - 4716;
    } else {
        int64_t l = day + 68569;
        const int64_t n = 4 * l / 146097;  // 400-year cycles
        l = l - (146097 * n + 3) / 4;      // 0..146096, day of the cycle
        const int64_t i = bcd_scale(4000, static_cast<int32_t>(l + 1), 1461001);
        l = l - 1461 * i / 4 + 31;
        const int64_t j = 80 * l / 2447;
        d = l - 2447 * j / 80;
        const int64_t k = j / 11;
        m = j + 2 - 12 * k;
        y = 100 * (n - 49) + i + k;
    }
    w.day = static_cast<int32_t>(d);
    w.month = static_cast<int32_t>(m);
    w.year = static_cast<int32_t>(y);
    return w;
}

LunarDayEnd lunar_day_end(const Epoch& epoch, const MonthStart& month, const MonthMeans& means,
                          int32_t d) {
    LunarDayEnd out{};
    if (const std::optional<TrueDayEnd> end = true_day_end(means, d)) {
        out.nyi_dag = end->nyi_dag;
        out.gza_dag = end->gza_dag;
    } else {
        const TrueDay day = true_day(epoch, month, d);
        out.nyi_dag = day.nyi_dag;
        out.gza_dag = day.gza_dag;
    }
    out.julian_day = day_number(epoch, month.lunation, d, out.gza_dag[0]).julian_day;
    return out;
}

LunarDayEnd day_before_month(const Epoch& epoch, const MonthStart& month) {
    const MonthStart before = month_start(epoch, static_cast<int32_t>(int64_t{month.lunation} - 1));
    return lunar_day_end(epoch, before, month_means(epoch, before), 30);
}

WesternDate day_after(const WesternDate& w, JulianDay jd) {
    // Within the Gregorian calendar, away from the ends of the int range:
    // the next day of the month, else the first of the next month.  The
    // switch from the Julian calendar and the rest are converted.
    if (jd < first_gregorian_jd || jd >= INT32_MAX - 1) return western_date(jd + 1);
    WesternDate next = w;
    next.weekday_index = w.weekday_index == 6 ? 0 : w.weekday_index + 1;
    const bool leap = w.year % 4 == 0 && (w.year % 100 != 0 || w.year % 400 == 0);
    constexpr int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int32_t length = w.month == 2 && leap ? 29 : lengths[w.month - 1];
    if (w.day < length) {
        ++next.day;
    } else if (w.month < 12) {
        next.day = 1;
        ++next.month;
    } else {
        next.day = 1;
        next.month = 1;
        ++next.year;
    }
    return next;
}

NewYearDay new_year_of_years_dat(const Epoch& epoch, const MonthStart& first_month) {
    const TrueDay day_1 = true_day(epoch, first_month, 1);
    const JulianDay day_1_end =
        day_number(epoch, first_month.lunation, 1, day_1.gza_dag[0]).julian_day;
    const JulianDay before = day_before_month(epoch, first_month).julian_day;
    // Lunar day 1 once more, as the list has always computed it: its
    // messages come out again.
    NewYearDay out{};
    out.day_1 = true_day(epoch, first_month, 1);
    const DayNumber again = day_number(epoch, first_month.lunation, 1, out.day_1.gza_dag[0]);
    out.spyi_zhag = again.spyi_zhag;
    out.julian_day = day_1_end == before ? again.julian_day + 1 : again.julian_day;
    return out;
}

}  // namespace tsurphu::core
