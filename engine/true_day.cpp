// True sun and true weekday at the end of a lunar day.
//
// Both equations are read from tables over half of an anomaly, by step q,
// with linear interpolation inside the step.  One sixtieth (place 1) of a
// mansion or of a day is the unit of both tables.
#include "engine/true_day.h"

#include <array>
#include <cstdint>

#include "arith/lists.h"
#include "arith/residue.h"
#include "arith/scaled.h"
#include "arith/units.h"
#include "engine/mean.h"
#include "engine/state.h"
#include "engine/true_day_trace.h"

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

uint32_t magnitude_of(int32_t v) {  // |v|, exact for every int
    return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
}

}  // namespace

namespace {

// calc_nyi_dag for a sun list whose last place has radix nf (inlined with
// the epoch's constant).
[[gnu::always_inline]] inline void sun_with(const List5& mean_sun, SunTrace* trace, int32_t nf) {
    const uint64_t circle = mansions * units::per_whole(nf);
    const uint64_t sixtieth = units::per_sixtieth(nf);
    const uint64_t sun = units::within(units::of(mean_sun, nf), circle);

    // The sun's anomaly, within its half circle.
    const auto apogee = static_cast<uint64_t>(units::of(sun_apogee, nf));
    uint64_t anomaly = units::difference(sun, apogee, circle);
    if (trace) {
        units::to_list(trace->anomaly, anomaly, nf);
        trace->anomaly_x = static_cast<int32_t>(anomaly / sixtieth);
    }
    cs.nyi_corr_add = anomaly >= half_circle * sixtieth ? 1 : 0;
    if (cs.nyi_corr_add == 1) anomaly -= half_circle * sixtieth;
    List5 w{};
    units::to_list(w, anomaly, nf);
    const int32_t x = w[0] * 60 + w[1];  // sixtieths: 0..809
    const auto q = static_cast<std::size_t>(x / sun_step);
    const int32_t r = x % sun_step;  // sixtieths already run in step q
    const EquationStep step = sun_equation[q];
    const int32_t c = step.change < 0 ? -step.change : step.change;

    // |C| x the part of the step already run, place 2 oversized before the
    // division and carried into place 1 by the normalisation.
    clear_tmp();
    cs.tmp_a[2] = (r * 60 + w[2]) * c;
    cs.tmp_a[3] = w[3] * c;
    cs.tmp_a[4] = w[4] * c;
    if (trace) trace->fraction_raw = cs.tmp_a;
    div_g6(cs.tmp_a, sun_step, nf, 1);
    if (trace) trace->fraction_divided = cs.tmp_a;
    clear_gen(cs.zero_list);
    const uint64_t fraction = units::within(units::of(cs.tmp_a, nf), circle);
    units::to_list(cs.tmp_a, fraction, nf);

    cs.tmp_b[1] = step.start;
    const uint64_t start = static_cast<uint64_t>(step.start) * sixtieth;
    // the falling half of the table subtracts
    const uint64_t correction =
        q >= 3 ? units::difference(start, fraction, circle) : units::sum(start, fraction, circle);
    units::to_list(cs.tmp_c, correction, nf);
    if (trace) {
        trace->half = w;
        trace->x = x;
        trace->q = static_cast<int32_t>(q);
        trace->r = r;
        trace->fraction = cs.tmp_a;
        trace->correction = cs.tmp_c;
    }
    units::to_list(cs.nyi_dag,
                   cs.nyi_corr_add == 0 ? units::difference(sun, correction, circle)
                                        : units::sum(sun, correction, circle),
                   nf);
}

// calc_gza_dag for weekday lists whose last place has radix gf and sun
// lists whose last place has radix nf (inlined with the epoch's constants).
[[gnu::always_inline]] inline void moon_with(const List5& mean_weekday, MoonTrace* trace,
                                             int32_t gf, int32_t nf) {
    const uint64_t week_units = week * units::per_whole(gf);
    clear_gen(cs.zero_list);

    const int64_t a = int64_t{cs.ril_cha[0]} + cs.tib_day;
    const int64_t half = floor_div(a, moon_half);                   // even: first half of the cycle
    const auto q = static_cast<std::size_t>(a - half * moon_half);  // 0..13
    const EquationStep step = moon_equation[q];

    // v / 3780 sixtieths of a day have run in step q; e is that in smallest
    // weekday units (one sixtieth of a day is 360 x gza_frac of them).
    const int64_t run = int64_t{cs.ril_cha[1]} * 30 + cs.tib_day;  // of 3780 per step
    const auto v = static_cast<int32_t>(run * step.change);
    const int32_t e = bcd_scale(v, gf * 360, moon_step_parts);

    // |e| within the week, and the moon's correction.
    const uint64_t spread = units::within(magnitude_of(e), week_units);
    const uint64_t start = static_cast<uint64_t>(step.start) * units::per_sixtieth(gf);
    const uint64_t moon = e < 0 ? units::difference(start, spread, week_units)
                                : units::sum(start, spread, week_units);

    const uint64_t mean = units::within(units::of(mean_weekday, gf), week_units);
    const uint64_t t = half % 2 == 0 ? units::sum(mean, moon, week_units)
                                     : units::difference(mean, moon, week_units);

    // The sun's correction is in mansion units with a last place of 38ths:
    // apply it with place 4 converted, then convert back.
    const uint64_t t_whole = t / static_cast<uint32_t>(gf);
    const auto t4 = static_cast<int32_t>(t - t_whole * static_cast<uint32_t>(gf));
    const uint64_t t38 =
        t_whole * static_cast<uint32_t>(nf) + static_cast<uint32_t>(bcd_scale(t4, nf, gf));
    const uint64_t week38 = week * units::per_whole(nf);
    const uint64_t sun = units::within(units::of(cs.tmp_c, nf), week38);  // under one mansion
    units::to_list(
        cs.gza_dag,
        cs.nyi_corr_add == 0 ? units::difference(t38, sun, week38) : units::sum(t38, sun, week38),
        nf);
    if (trace) {
        List5 l1{}, l3{}, tl{}, tl38{};
        units::to_list(l1, spread, gf);
        units::to_list(l3, moon, gf);
        units::to_list(tl, t, gf);
        units::to_list(tl38, t38, nf);
        *trace = {a, static_cast<int32_t>(q), half % 2 == 0, v, e, l1, l3, tl, tl38, cs.gza_dag};
    }
    cs.gza_dag[4] = bcd_scale(cs.gza_dag[4], gf, nf);
}

// A radix from the state; one that is not positive (no epoch sets one)
// counts as 1, so nothing divides by 0.
int32_t positive(int32_t radix) {
    return radix > 0 ? radix : 1;
}

}  // namespace

// Reads the mean sun S (normalised, modulo 27, last place 38ths).  Writes
// nyi_dag = S -/+ correction, the correction in tmp_c (places 0..4) and
// nyi_corr_add (1 when the anomaly is in its second half and the correction
// is added).  Uses tmp_a, tmp_b and zero_list.
//
// Every list on the way is normalised, so the differences and sums run on
// counts of the last place (arith/units.h); the division by 135 goes
// through div_g6 and moves highest_figure as ever.
void calc_nyi_dag(const List5& mean_sun) {
    calc_nyi_dag_traced(mean_sun, nullptr);
}

void calc_nyi_dag_traced(const List5& mean_sun, SunTrace* trace) {
    if (cs.nyi_frac == epoch_nyi_frac)
        sun_with(mean_sun, trace, epoch_nyi_frac);
    else
        sun_with(mean_sun, trace, positive(cs.nyi_frac));
}

// Reads the mean weekday G (normalised, modulo 7, last place 44ths),
// ril_cha, tib_day, and the sun's correction left by calc_nyi_dag (tmp_c,
// nyi_corr_add).  Writes gza_dag: [0] the weekday on which the lunar day
// ends, [1..4] the time of that day, last place in 44ths.  Uses zero_list.
//
// The anomaly a = ril_cha[0] + tib_day is split into the step q (its
// residue modulo 14) and the half of the cycle (the rounded-down quotient),
// so a negative lunar day stays inside the table; sums and the product v
// are formed in 64 bits and narrowed modulo 2^32 (only a wild lunar day
// leaves the 32-bit range).  The corrections are applied to counts of the
// last place, as in calc_nyi_dag.
void calc_gza_dag(const List5& mean_weekday) {
    calc_gza_dag_traced(mean_weekday, nullptr);
}

void calc_gza_dag_traced(const List5& mean_weekday, MoonTrace* trace) {
    if (cs.gza_frac == epoch_gza_frac && cs.nyi_frac == epoch_nyi_frac)
        moon_with(mean_weekday, trace, epoch_gza_frac, epoch_nyi_frac);
    else
        moon_with(mean_weekday, trace, positive(cs.gza_frac), positive(cs.nyi_frac));
}

// The lunar day d (tib_day == d) after prepare_month: the mean weekday and
// sun at its end, then the true sun and the true weekday.
void calc_true_day(int32_t d) {
    calc_tshes_gza(d);
    calc_tshes_nyi(d);
    add_gen(cs.gza_bar, cs.gza_dru, cs.tshes_gza, week, cs.gza_frac);
    add_gen(cs.nyi_bar, cs.nyi_dru, cs.tshes_nyi, mansions, cs.nyi_frac);
    calc_nyi_dag(cs.nyi_bar);
    calc_gza_dag(cs.gza_bar);
}
