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
#include "engine/month.h"
#include "engine/state.h"
#include "engine/true_day.h"

namespace {

// Mean length of a lunar day in days: 2806587 / 2851200 (0.984353).
constexpr int64_t lunar_day_num = 2806587;
constexpr int64_t lunar_day_den = 2851200;
constexpr int32_t week = 7;
constexpr int32_t first_gregorian_jd = 2299161;  // 1582-10-15

}  // namespace

// Reads month_count, tib_day, gza_dag[0], gza_offset, jd_offset.  Writes
// spyi_zhag (the mean day count, truncated, moved onto the true weekday)
// and julian_day, then the western date through jd_to_western.  A forward
// move of more than two days prints the GENERAL DAY message.
//
// Before the epoch month the day count is negative; its weekday is then
// the non-negative residue, so the move onto gza_dag[0] stays a few days.
void calc_spyi_zhag() {
    calc_day_number();
    jd_to_western(cs.julian_day);
}

void calc_day_number() {
    const int64_t n = int64_t{cs.month_count} * 30 + cs.tib_day;  // lunar days since the epoch
    const auto mean_day = static_cast<int32_t>(n * lunar_day_num / lunar_day_den);
    int64_t r = residue(int64_t{mean_day} + cs.gza_offset, week);  // weekday of the mean day
    int64_t g = cs.gza_dag[0];                                     // true weekday
    if (r != g) {
        if (r > 4 && g < 2)
            g += week;  // the true weekday has passed the end of the week
        else if (g > 4 && r < 2)
            r += week;
    }
    cs.spyi_zhag = static_cast<int32_t>(mean_day + g - r);
    if (g - r > 2) diag_printf("\nERROR IN GENERAL DAY ROUTINE: %d\n", static_cast<int32_t>(g - r));
    cs.julian_day = static_cast<int32_t>(int64_t{cs.spyi_zhag} + cs.jd_offset);
}

// The western date and weekday (0 = Saturday) of Julian day number jd: the
// Julian calendar before 1582-10-15, the Gregorian from it; years before 1
// astronomically (0 is 1 BC).
//
// Divisions truncate toward zero and every dividend is non-negative from
// JD -1401 on.  Further back the four-year cycle is counted with the
// rounded-down quotient, and the weekday is the non-negative residue of
// jd + 2 (equal to ((jd + 1) mod 7) + 1, with 7 read as 0, from JD -1 on),
// so every int gives a real date and a weekday in 0..6.
WesternDate western_date(int32_t jd) {
    const int64_t day = jd;
    WesternDate w{};
    w.weekday_index = static_cast<int32_t>(residue(day + 2, week));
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

void jd_to_western(int32_t jd) {
    const WesternDate w = western_date(jd);
    cs.weekday_index = w.weekday_index;
    cs.west_day = w.day;
    cs.west_month = w.month;
    cs.west_year = w.year;
}

void calc_lunar_day(int32_t d) {
    cs.tib_day = d;
    calc_true_day(d);
    calc_spyi_zhag();
}

void calc_lunar_day_end(const MonthMeans& month, int32_t d) {
    calc_lunar_day_number(month, d);
    jd_to_western(cs.julian_day);
}

void calc_lunar_day_number(const MonthMeans& month, int32_t d) {
    const std::optional<TrueDayEnd> end = calc_true_day_end(month, d);
    if (!end) {
        calc_lunar_day(d);
        return;
    }
    cs.tib_day = d;
    cs.nyi_dag = end->nyi_dag;
    cs.gza_dag = end->gza_dag;
    calc_day_number();
}

void calc_day_before_month() {
    const int32_t count = cs.month_count;
    const List5 gza_dru = cs.gza_dru;
    const List5 nyi_dru = cs.nyi_dru;
    const std::array<int32_t, 2> ril_cha = cs.ril_cha;
    cs.month_count = static_cast<int32_t>(int64_t{count} - 1);
    calc_gza_dru(cs.month_count);
    calc_nyi_dru(cs.month_count);
    calc_ril_cha(cs.month_count);
    calc_lunar_day_end(month_means(), 30);
    cs.month_count = count;
    cs.gza_dru = gza_dru;
    cs.nyi_dru = nyi_dru;
    cs.ril_cha = ril_cha;
}

void calc_new_year_day() {
    calc_lunar_day(1);
    const int32_t day_1 = cs.julian_day;
    calc_day_before_month();
    const int32_t day_before = cs.julian_day;
    calc_lunar_day(1);
    if (day_1 == day_before) {
        ++cs.julian_day;
        jd_to_western(cs.julian_day);
    }
}
