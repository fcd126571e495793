// SPDX-License-Identifier: MIT
// The Phugpa calendar on integers.
//
// Months: with s = 12 (Y - 806) + (M - 3) the months counted from month 3 of
// the year 806, month M of year Y is the lunation n = floor((67 s + 78) / 65)
// and its index is (67 s + 61) mod 65; 67 lunations take 65 months.  An index
// of 48 or 49 doubles the month, whose intercalary month is lunation n - 1.
//
// Lunar days: the end of lunar day d of lunation n, in days from the Julian
// day origin, is the mean date
//     m = 2015501 + 4783/5656 + n 167025/5656 + d 167025/169680
// plus the moon's equation and minus the sun's, each in sixtieths of a day.
// The moon's equation is taken at the anomaly x = 28 A steps, with
//     A = 475/3528 + n 253/3528 + d/28 revolutions,
// the sun's at x = 12 (S - 1/4) steps of the mean sun
//     S = 743/804 + n 65/804 + d 65/24120 revolutions.
// Each equation is a table of whole steps, interpolated linearly.  All three
// terms are counted in one unit, 1/102317040 of a day, the least common
// multiple of their denominators; the civil day is the count divided by it,
// rounded down.
#include "engine/phugpa.h"

#include <stdexcept>
#include <string>

#include "arith/residue.h"

namespace tsurphu::core {

namespace phugpa {
namespace {

// --- months -----------------------------------------------------------------

constexpr int64_t month_base_year = 806;     // s = 0 is month 3 of 806
constexpr int32_t months_per_cycle = 65;     // 65 months ...
constexpr int64_t lunations_per_cycle = 67;  // ... take 67 lunations
constexpr int64_t lunation_offset = 78;
constexpr int64_t index_offset = 61;

// Months since month 3 of the year 806.
constexpr int64_t month_serial(int64_t y, int64_t m) {
    return 12 * (y - month_base_year) + (m - 3);
}

// The lunation of month serial s in its own place: the month, or its
// delayed half when the month number is doubled.
constexpr int64_t lunation_in_place(int64_t s) {
    return floor_div(lunations_per_cycle * s + lunation_offset, months_per_cycle);
}

// An index of 48 or 49 doubles the month.
constexpr bool is_doubled(int64_t s) {
    const int32_t ix = residue(lunations_per_cycle * s + index_offset, months_per_cycle);
    return ix == 48 || ix == 49;
}

constexpr int64_t lunation_at(int64_t y, int64_t m, MonthKind kind) {
    const int64_t s = month_serial(y, m);
    const int64_t n = lunation_in_place(s);
    return is_doubled(s) && kind == MonthKind::intercalary ? n - 1 : n;
}

constexpr Month month_at(int64_t n) {
    // The first month serial whose lunation in place is n or more: lunation n
    // is that month, or the intercalary month before its delayed half n + 1.
    const int64_t s = -floor_div(-(months_per_cycle * n - lunation_offset), lunations_per_cycle);
    const MonthKind kind = !is_doubled(s)              ? MonthKind::normal
                           : lunation_in_place(s) == n ? MonthKind::delayed
                                                       : MonthKind::intercalary;
    return Month{static_cast<int32_t>(month_base_year + floor_div(s + 2, 12)),
                 residue(s + 2, 12) + 1, kind, n};
}

// --- where lunar days end ---------------------------------------------------

constexpr int64_t day_units = 102317040;  // the common unit: 1/day_units of a day
constexpr int64_t mean_den = 169680;      // the mean date in 169680ths (30 * 5656)
constexpr int64_t moon_steps = 126;       // the moon's argument in 126ths of a step
constexpr int64_t sun_steps = 402;        // the sun's in 402ths of a step
constexpr int64_t sixtieths = 60;         // equations are in sixtieths of a day
static_assert(day_units % mean_den == 0 && day_units % (moon_steps * sixtieths) == 0 &&
              day_units % (sun_steps * sixtieths) == 0);

// The mean date in day units: at lunation 0, day 0 (2015501 + 4783/5656
// days); per lunation (167025/5656 days); per lunar day (a 30th of that).
constexpr int64_t mean_scale = day_units / mean_den;
constexpr int64_t mean_origin = (2015501 * mean_den + int64_t{4783} * 30) * mean_scale;
constexpr int64_t mean_lunation = int64_t{167025} * 30 * mean_scale;
constexpr int64_t mean_day = int64_t{167025} * mean_scale;
static_assert(mean_lunation == 30 * mean_day);

// The moon's argument 28 A = (475 + 253 n + 126 d) / 126 steps, of a cycle of
// 28 steps.
constexpr int64_t moon_origin = 475;
constexpr int64_t moon_lunation = 253;
constexpr int64_t moon_day = 126;

// The sun's argument: S = (22290 + 1950 n + 65 d) / 24120 revolutions, so
// 12 (S - 1/4) = (22290 - 6030 + 1950 n + 65 d) / 2010 steps, of a cycle of
// 12 steps; every term divides by 5, giving 402ths of a step.
constexpr int64_t sun_origin = (743 * 30 - 24120 / 4) / 5;
constexpr int64_t sun_lunation = 65 * 30 / 5;
constexpr int64_t sun_day = 65 / 5;
static_assert((743 * 30 - 24120 / 4) % 5 == 0 && (65 * 30) % 5 == 0 && 65 % 5 == 0);
static_assert(2010 / 5 == sun_steps);

// The equations at the whole steps of their first quarter cycle, in sixtieths
// of a day.
constexpr std::array<int32_t, 8> moon_quarter = {0, 5, 10, 15, 19, 22, 24, 25};
constexpr std::array<int32_t, 4> sun_quarter = {0, 6, 10, 11};

// An equation over its whole cycle of 4 q steps from the quarter 0..q: it
// falls back symmetrically to 0 at 2 q, and the second half is the first
// negated.  One more entry, at 4 q, closes the cycle for the interpolation.
template <std::size_t Q>
constexpr std::array<int32_t, 4 * (Q - 1) + 1> whole_cycle(const std::array<int32_t, Q>& quarter) {
    constexpr std::size_t q = Q - 1;
    std::array<int32_t, 4 * q + 1> cycle{};
    for (std::size_t k = 0; k <= 2 * q; ++k) {
        cycle[k] = quarter[k <= q ? k : 2 * q - k];
        cycle[k + 2 * q] = -cycle[k];
    }
    return cycle;
}

constexpr auto moon_table = whole_cycle(moon_quarter);
constexpr auto sun_table = whole_cycle(sun_quarter);
static_assert(moon_table.size() == 29 && moon_table[7] == 25 && moon_table[14] == 0 &&
              moon_table[21] == -25 && moon_table[28] == 0);
static_assert(sun_table.size() == 13 && sun_table[3] == 11 && sun_table[6] == 0 &&
              sun_table[9] == -11 && sun_table[12] == 0);

// The equation at an argument of `arg` parts of a step (any integer, taken
// modulo the cycle), in sixtieths of a day times `parts`.
template <std::size_t N>
constexpr int64_t equation(const std::array<int32_t, N>& table, int64_t parts, int64_t arg) {
    const int64_t steps = static_cast<int64_t>(N - 1);
    const int64_t x = residue(arg, static_cast<int32_t>(steps * parts));
    const auto k = static_cast<std::size_t>(x / parts);
    const int64_t r = x % parts;
    return table[k] * parts + (table[k + 1] - table[k]) * r;
}

// The end of lunar day d of lunation n in day units.
constexpr int64_t true_date_units(int64_t n, int64_t d) {
    const int64_t mean = mean_origin + n * mean_lunation + d * mean_day;
    const int64_t moon =
        equation(moon_table, moon_steps, moon_origin + n * moon_lunation + d * moon_day);
    const int64_t sun = equation(sun_table, sun_steps, sun_origin + n * sun_lunation + d * sun_day);
    return mean + moon * (day_units / (moon_steps * sixtieths)) -
           sun * (day_units / (sun_steps * sixtieths));
}

constexpr JulianDay end_of(int64_t n, int64_t d) {
    return floor_div(true_date_units(n, d), day_units);
}

// The lunation whose month holds civil day jd.  The true end of lunation n
// lies within 36/60 of a day of its mean end, mean_origin + (n + 1) mean
// lunations, and lunations are over 29 days long: the first lunation whose
// mean end is not before jd is the one sought or a neighbour, and each loop
// below takes a step at most.
constexpr int64_t lunation_holding(JulianDay jd) {
    const int64_t before = jd * day_units - mean_origin;  // > 0 in the supported range
    int64_t n = -floor_div(-before, mean_lunation) - 1;
    while (end_of(n, 30) < jd) ++n;
    while (end_of(n - 1, 30) >= jd) --n;
    return n;
}

// Every count stays far inside 64 bits: the widest, at the end of the range
// and in the estimate from a Julian day, are under 2^50.
static_assert(true_date_units(last_lunation + 1, 30) < int64_t{1} << 50);
static_assert(last_jd * day_units < int64_t{1} << 50);

// The range's bounds as the calendar gives them.
static_assert(lunation_at(first_year, 1, MonthKind::intercalary) == first_lunation);
static_assert(lunation_at(last_year, 12, MonthKind::delayed) == last_lunation);
static_assert(end_of(first_lunation - 1, 30) + 1 == first_jd);
static_assert(end_of(last_lunation, 30) == last_jd);
static_assert(lunation_holding(first_jd) == first_lunation);
static_assert(lunation_holding(last_jd) == last_lunation);

// --- checks of the arguments ------------------------------------------------

void check(bool ok, const char* function, const char* what, int64_t value) {
    if (!ok) {
        throw std::out_of_range(std::string("phugpa::") + function + ": " + what + " " +
                                std::to_string(value) + " outside the supported range");
    }
}

void check_year(const char* function, int32_t y) {
    check(y >= first_year && y <= last_year, function, "year", y);
}

void check_lunation(const char* function, int64_t n) {
    check(n >= first_lunation && n <= last_lunation, function, "lunation", n);
}

}  // namespace

YearMonths months_of_year(int32_t y) {
    check_year("months_of_year", y);
    YearMonths out{};
    for (int32_t m = 1; m <= 12; ++m) {
        const int64_t s = month_serial(y, m);
        const int64_t n = lunation_in_place(s);
        if (is_doubled(s)) {
            out.month[out.count++] = Month{y, m, MonthKind::intercalary, n - 1};
            out.month[out.count++] = Month{y, m, MonthKind::delayed, n};
        } else {
            out.month[out.count++] = Month{y, m, MonthKind::normal, n};
        }
    }
    return out;
}

Month month_of_lunation(int64_t n) {
    check_lunation("month_of_lunation", n);
    return month_at(n);
}

int64_t lunation_of(int32_t y, int32_t m, MonthKind kind) {
    check_year("lunation_of", y);
    check(m >= 1 && m <= 12, "lunation_of", "month", m);
    return lunation_at(y, m, kind);
}

JulianDay day_end_jd(int64_t n, int32_t d) {
    check(n >= first_lunation - 1 && n <= last_lunation, "day_end_jd", "lunation", n);
    check(d >= 1 && d <= 30, "day_end_jd", "lunar day", d);
    return end_of(n, d);
}

std::array<JulianDay, 31> month_ends(int64_t n) {
    check_lunation("month_ends", n);
    std::array<JulianDay, 31> ends{};
    ends[0] = end_of(n - 1, 30);
    for (int32_t d = 1; d <= 30; ++d) ends[d] = end_of(n, d);
    return ends;
}

JulianDay new_year_jd(int32_t y) {
    check_year("new_year_jd", y);
    return end_of(lunation_at(y, 1, MonthKind::intercalary) - 1, 30) + 1;
}

int64_t lunation_of_jd(JulianDay jd) {
    check(jd >= first_jd && jd <= last_jd, "lunation_of_jd", "Julian day", jd);
    return lunation_holding(jd);
}

}  // namespace phugpa

}  // namespace tsurphu::core
