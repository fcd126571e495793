// SPDX-License-Identifier: MIT
// True sun and true weekday at the end of a lunar day.
//
// Both equations are read from tables over half of an anomaly, by step q,
// with linear interpolation inside the step.  One sixtieth (place 1) of a
// mansion or of a day is the unit of both tables.
#include "engine/true_day.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "arith/figures.h"
#include "arith/lists.h"
#include "arith/magnitude.h"
#include "arith/residue.h"
#include "arith/scaled.h"
#include "arith/units.h"
#include "engine/mean.h"
#include "engine/true_day_trace.h"

namespace tsurphu::core {

namespace {

// One step of an equation table: value at its start and change over it,
// both in sixtieths.
struct EquationStep {
    int32_t start;
    int32_t change;
};

// Each step's start plus its change is the next step's start; the last one
// returns to 0.
template <std::size_t N>
constexpr bool closes(const std::array<EquationStep, N>& table) {
    for (std::size_t q = 0; q < N; ++q)
        if (table[q].start + table[q].change != table[(q + 1) % N].start) return false;
    return table[0].start == 0;
}

// Sun's equation by step of the half anomaly; a step is 135 sixtieths of a
// mansion (a twelfth of the circle).
constexpr std::array<EquationStep, 6> sun_equation = {{
    {0, 6},
    {6, 4},
    {10, 1},
    {11, -1},
    {10, -4},
    {6, -6},
}};
static_assert(closes(sun_equation));

// Moon's equation by step of the half anomaly (14 of the 28 anomaly steps),
// in sixtieths of a day.
constexpr std::array<EquationStep, 14> moon_equation = {{
    {0, 5},
    {5, 5},
    {10, 5},
    {15, 4},
    {19, 3},
    {22, 2},
    {24, 1},
    {25, -1},
    {24, -2},
    {22, -3},
    {19, -4},
    {15, -5},
    {10, -5},
    {5, -5},
}};
static_assert(closes(moon_equation));

constexpr int32_t week = 7;
constexpr int32_t mansions = 27;
constexpr int32_t sun_step = 135;                                          // sixtieths of a mansion
constexpr int32_t half_circle = 6 * sun_step;                              // 810 = 13;30 mansions
constexpr int32_t moon_half = static_cast<int32_t>(moon_equation.size());  // 14
constexpr int32_t moon_step_parts = 126 * 30;  // 3780: 126ths of a step x lunar days
static_assert(half_circle == 13 * 60 + 30);

// The sun's apogee, in mansions.
constexpr List5 sun_apogee = {6, 45, 0, 0, 0, 0};

using magnitude::abs_u64;  // |v|, exact for every int

// Widest value of the sun's division by 135 (see sun_with): a place below
// 6 x 8100 or 6 x nf, plus 135 times a radix.
constexpr uint64_t sun_division_widest(int32_t nf) {
    const uint64_t top = std::max<uint64_t>(6 * 8100, 6 * uint64_t{static_cast<uint32_t>(nf)});
    return top + sun_step * std::max<uint64_t>(60, static_cast<uint32_t>(nf));
}

// The true sun of a lunar day on counts of the sun's smallest unit (21600 x
// nf to a mansion), from the mean sun in the circle.
struct SunSteps {
    uint64_t anomaly;     // mean sun - apogee
    bool second_half;     // of the anomaly: the correction is added
    uint64_t half;        // the anomaly within its half circle
    int32_t x;            // its sixtieths, 0..809
    std::size_t q;        // step of the table, 0..5
    int32_t r;            // sixtieths run in the step, 0..134
    uint64_t fraction;    // |change| x the part of the step run, / 135 truncated
    uint64_t correction;  // the step's start -/+ fraction
    uint64_t true_sun;    // mean sun -/+ correction
};

[[gnu::always_inline]] inline SunSteps true_sun(uint64_t sun, int32_t nf) {
    const uint64_t circle = mansions * units::per_whole(nf);
    const uint64_t sixtieth = units::per_sixtieth(nf);
    SunSteps t{};
    t.anomaly = units::difference(sun, static_cast<uint64_t>(units::of(sun_apogee, nf)), circle);
    t.second_half = t.anomaly >= half_circle * sixtieth;
    t.half = t.second_half ? t.anomaly - half_circle * sixtieth : t.anomaly;
    t.x = static_cast<int32_t>(t.half / sixtieth);
    t.q = static_cast<std::size_t>(t.x / sun_step);
    t.r = t.x % sun_step;
    const EquationStep step = sun_equation[t.q];
    const uint64_t c = static_cast<uint32_t>(step.change < 0 ? -step.change : step.change);
    // The part of the step run: r sixtieths and what lies below them.  The
    // long division of the list |C| x 0;0,(60 r + w2),w3,w4 by 135 is the
    // truncated quotient of its count.
    const uint64_t run = static_cast<uint64_t>(t.r) * sixtieth + t.half % sixtieth;
    t.fraction = c * run / sun_step;
    const uint64_t start = static_cast<uint64_t>(step.start) * sixtieth;
    // the falling half of the table subtracts
    t.correction = t.q >= 3 ? units::difference(start, t.fraction, circle)
                            : units::sum(start, t.fraction, circle);
    t.true_sun = t.second_half ? units::sum(sun, t.correction, circle)
                               : units::difference(sun, t.correction, circle);
    return t;
}

// true_sun_of for a sun list whose last place has radix nf (inlined with
// the epoch's constant): the true sun, and the correction.  The list
// division by 135 runs as the sequence gives it, for its widths and the
// trace; its normalised quotient is the fraction.
[[gnu::always_inline]] inline TrueSun sun_with(const List5& mean_sun, SunTrace* trace, int32_t nf) {
    const uint64_t circle = mansions * units::per_whole(nf);
    const SunSteps t = true_sun(units::within(units::of(mean_sun, nf), circle), nf);
    List5 w{};
    units::to_list(w, t.half, nf);
    const EquationStep step = sun_equation[t.q];
    const int32_t c = step.change < 0 ? -step.change : step.change;

    List6 fraction{};
    fraction[2] = (t.r * 60 + w[2]) * c;  // place 2 oversized before the division
    fraction[3] = w[3] * c;
    fraction[4] = w[4] * c;
    if (trace) trace->fraction_raw = fraction;
    div_g6(fraction, sun_step, nf, 1);
    if (trace) trace->fraction_divided = fraction;
    SunCorrection correction{};
    correction.added = t.second_half;
    units::to_list(correction.amount, t.correction, nf);
    if (trace) {
        units::to_list(trace->anomaly, t.anomaly, nf);
        trace->anomaly_x = static_cast<int32_t>(t.anomaly / units::per_sixtieth(nf));
        trace->half = w;
        trace->x = t.x;
        trace->q = static_cast<int32_t>(t.q);
        trace->r = t.r;
        units::to_list(fraction, t.fraction, nf);
        trace->fraction = fraction;
        trace->correction = correction.amount;
    }
    TrueSun out{};
    units::to_list(out.nyi_dag, t.true_sun, nf);
    out.correction = correction;
    return out;
}
// The true weekday of a lunar day on counts of the weekday's smallest unit
// (21600 x gf to a day), from the mean weekday in the week, the moon's
// anomaly a = ril_cha[0] + d and its run ril_cha[1] x 30 + d,
// and the sun's correction (smallest units of the sun, added or not).
struct TrueWeekday {
    int64_t a;            // the anomaly
    std::size_t q;        // step of the table, 0..13
    bool first_half;      // a / 14 (rounded down) even
    int32_t v;            // run x change
    int32_t e;            // v x 360 gf / 3780, smallest weekday units
    uint64_t spread;      // |e| within the week
    uint64_t moon;        // the moon's correction
    uint64_t t;           // mean weekday -/+ the moon's correction
    uint64_t t38;         // t with its last place converted to the sun's radix
    uint64_t true_day38;  // t38 -/+ the sun's correction
};

// The anomaly is split into the step q (its residue modulo 14) and the
// half of the cycle (the rounded-down quotient), so a negative lunar day
// stays inside the table; the sums and the product v are formed in 64 bits
// and narrowed modulo 2^32 (only a wild lunar day leaves the 32-bit range).
// The big-number products of e and of the conversion move highest_figure.
[[gnu::always_inline]] inline TrueWeekday true_weekday(uint64_t mean, int64_t a, int64_t run,
                                                       uint64_t sun, bool sun_added, int32_t gf,
                                                       int32_t nf) {
    const uint64_t week_units = week * units::per_whole(gf);
    TrueWeekday w{};
    w.a = a;
    const int64_t half = floor_div(a, moon_half);
    w.q = static_cast<std::size_t>(a - half * moon_half);
    w.first_half = half % 2 == 0;
    const EquationStep step = moon_equation[w.q];
    // v / 3780 sixtieths of a day have run in step q; e is that in smallest
    // weekday units (one sixtieth of a day is 360 x gza_frac of them).
    w.v = static_cast<int32_t>(run * step.change);
    w.e = bcd_scale(w.v, gf * 360, moon_step_parts);
    w.spread = units::within(abs_u64(w.e), week_units);
    const uint64_t start = static_cast<uint64_t>(step.start) * units::per_sixtieth(gf);
    w.moon = w.e < 0 ? units::difference(start, w.spread, week_units)
                     : units::sum(start, w.spread, week_units);
    w.t = w.first_half ? units::sum(mean, w.moon, week_units)
                       : units::difference(mean, w.moon, week_units);

    // The sun's correction is in mansion units with a last place of 38ths:
    // apply it with the last place converted.
    const uint64_t whole = w.t / static_cast<uint32_t>(gf);
    const auto last = static_cast<int32_t>(w.t - whole * static_cast<uint32_t>(gf));
    w.t38 = whole * static_cast<uint32_t>(nf) + static_cast<uint32_t>(bcd_scale(last, nf, gf));
    const uint64_t week38 = week * units::per_whole(nf);
    w.true_day38 =
        sun_added ? units::sum(w.t38, sun, week38) : units::difference(w.t38, sun, week38);
    return w;
}

// gza_dag from the true weekday: places of the count in the sun's radix,
// the last place converted back.
[[gnu::always_inline]] inline void put_gza_dag(List5& gza_dag, const TrueWeekday& w, int32_t gf,
                                               int32_t nf) {
    units::to_list(gza_dag, w.true_day38, nf);
    gza_dag[4] = bcd_scale(gza_dag[4], gf, nf);
}

// true_weekday_of for weekday lists whose last place has radix gf and sun
// lists whose last place has radix nf (inlined with the epoch's constants).
[[gnu::always_inline]] inline List5 moon_with(const List5& mean_weekday,
                                              const std::array<int32_t, 2>& ril_cha, int32_t d,
                                              const SunCorrection& correction, MoonTrace* trace,
                                              int32_t gf, int32_t nf) {
    const uint64_t mean = units::within(units::of(mean_weekday, gf), week * units::per_whole(gf));
    const uint64_t sun =
        units::within(units::of(correction.amount, nf), week * units::per_whole(nf));
    const TrueWeekday w = true_weekday(mean, int64_t{ril_cha[0]} + d, int64_t{ril_cha[1]} * 30 + d,
                                       sun, correction.added, gf, nf);
    List5 gza_dag{};
    put_gza_dag(gza_dag, w, gf, nf);
    if (trace) {
        List5 l1{}, l3{}, t{}, t38{}, t_sun{};
        units::to_list(l1, w.spread, gf);
        units::to_list(l3, w.moon, gf);
        units::to_list(t, w.t, gf);
        units::to_list(t38, w.t38, nf);
        units::to_list(t_sun, w.true_day38, nf);
        *trace = {w.a, static_cast<int32_t>(w.q), w.first_half, w.v, w.e, l1, l3, t, t38, t_sun};
    }
    return gza_dag;
}

// Widest value a lunar day's products and quotients note besides those of
// the moon's equation and the civil day: the mean day products d x
// tshes_gza_add and d x tshes_nyi_add (each place below twice its product
// with d, with the carries, then the radices) and the sun's division.
uint64_t lunar_day_widest(const MonthMeans& month, int32_t d) {
    const uint64_t products =
        2 * month.gain_place * (abs_u64(d) + 1) +
        std::max<uint64_t>({60, mansions, static_cast<uint32_t>(epoch_gza_frac),
                            static_cast<uint32_t>(epoch_nyi_frac)});
    return std::max(products, sun_division_widest(epoch_nyi_frac));
}

// true_day_end with the radices as constants where they are the
// epoch's.
[[gnu::always_inline]] inline TrueDayEnd day_end_with(const MonthMeans& month, int32_t d,
                                                      int32_t gf, int32_t nf) {
    const uint64_t mean_weekday = units::within(
        static_cast<int64_t>(month.weekday) + int64_t{d} * static_cast<int64_t>(month.weekday_gain),
        week * units::per_whole(gf));
    const uint64_t mean_sun = units::within(
        static_cast<int64_t>(month.sun) + int64_t{d} * static_cast<int64_t>(month.sun_gain),
        mansions * units::per_whole(nf));
    const SunSteps sun = true_sun(mean_sun, nf);
    TrueDayEnd end{};
    units::to_list(end.nyi_dag, sun.true_sun, nf);
    put_gza_dag(
        end.gza_dag,
        true_weekday(mean_weekday, int64_t{month.ril_cha[0]} + d,
                     int64_t{month.ril_cha[1]} * 30 + d, sun.correction, sun.second_half, gf, nf),
        gf, nf);
    return end;
}

}  // namespace

// The mean sun S (normalised, modulo 27, last place 38ths) corrected:
// S -/+ correction, the correction (places 0..4) added when the anomaly is
// in its second half.
//
// Every list on the way is normalised, so the differences and sums run on
// counts of the last place (arith/units.h); the division by 135 goes
// through div_g6 and moves highest_figure as ever.
TrueSun true_sun_of(const List5& mean_sun) {
    return true_sun_traced(mean_sun, nullptr);
}

TrueSun true_sun_traced(const List5& mean_sun, SunTrace* trace) {
    return sun_with(mean_sun, trace, epoch_nyi_frac);
}

// The mean weekday G (normalised, modulo 7, last place 44ths), corrected
// by the moon's equation from the anomaly and lunar day d, then by the
// sun's correction: [0] the weekday on which the lunar day ends, [1..4]
// the time of that day, last place in 44ths.  The corrections are applied
// to counts of the last place, as in true_sun_of.
List5 true_weekday_of(const List5& mean_weekday, const std::array<int32_t, 2>& ril_cha, int32_t d,
                      const SunCorrection& sun) {
    return true_weekday_traced(mean_weekday, ril_cha, d, sun, nullptr);
}

List5 true_weekday_traced(const List5& mean_weekday, const std::array<int32_t, 2>& ril_cha,
                          int32_t d, const SunCorrection& sun, MoonTrace* trace) {
    return moon_with(mean_weekday, ril_cha, d, sun, trace, epoch_gza_frac, epoch_nyi_frac);
}

// The mean weekday and sun at the end of lunar day d, then the true sun
// and the true weekday.
TrueDay true_day(const Epoch& epoch, const MonthStart& month, int32_t d) {
    TrueDay t{};
    t.tshes_gza = weekday_gain(epoch, d);
    t.tshes_nyi = sun_gain(epoch, d);
    add_gen(t.gza_bar, month.gza_dru, t.tshes_gza, week, epoch_gza_frac);
    add_gen(t.nyi_bar, month.nyi_dru, t.tshes_nyi, mansions, epoch_nyi_frac);
    const TrueSun sun = true_sun_of(t.nyi_bar);
    t.nyi_dag = sun.nyi_dag;
    t.gza_dag = true_weekday_of(t.gza_bar, month.ril_cha, d, sun.correction);
    return t;
}

MonthMeans month_means(const Epoch& epoch, const MonthStart& start) {
    MonthMeans month{};
    const uint64_t week_units = week * units::per_whole(epoch_gza_frac);
    const uint64_t circle = mansions * units::per_whole(epoch_nyi_frac);
    month.weekday = units::within(units::of(start.gza_dru, epoch_gza_frac), week_units);
    month.sun = units::within(units::of(start.nyi_dru, epoch_nyi_frac), circle);
    month.weekday_gain = units::within(units::of(epoch.tshes_gza_add, epoch_gza_frac), week_units);
    month.sun_gain = units::within(units::of(epoch.tshes_nyi_add, epoch_nyi_frac), circle);
    for (int k = 0; k < 5; ++k)
        month.gain_place = std::max<uint64_t>(
            {month.gain_place, abs_u64(epoch.tshes_gza_add[k]), abs_u64(epoch.tshes_nyi_add[k])});
    month.ril_cha = start.ril_cha;
    return month;
}

std::optional<TrueDayEnd> true_day_end(const MonthMeans& month, int32_t d) {
    if (could_note(lunar_day_widest(month, d))) return std::nullopt;
    return day_end_with(month, d, epoch_gza_frac, epoch_nyi_frac);
}

}  // namespace tsurphu::core
