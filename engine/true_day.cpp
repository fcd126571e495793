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

// The sun's apogee and half the circle, in mansions.
constexpr List5 sun_apogee = {6, 45, 0, 0, 0, 0};
constexpr List5 half_circle_list = {13, 30, 0, 0, 0, 0};

int32_t magnitude_of(int32_t v) {  // |v|, with |INT32_MIN| taken modulo 2^32
    return static_cast<int32_t>(v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v));
}

}  // namespace

// Reads the mean sun S (normalised, modulo 27, last place 38ths).  Writes
// nyi_dag = S -/+ correction, the correction in tmp_c (places 0..4) and
// nyi_corr_add (1 when the anomaly is in its second half and the correction
// is added).  Uses tmp_a, tmp_b and zero_list.
void calc_nyi_dag(const List5& mean_sun) {
    calc_nyi_dag_traced(mean_sun, nullptr);
}

void calc_nyi_dag_traced(const List5& mean_sun, SunTrace* trace) {
    const int32_t nf = cs.nyi_frac;
    List5 w{};
    sub_gen(w, mean_sun, sun_apogee, mansions, nf);  // the sun's anomaly
    int64_t x = int64_t{w[0]} * 60 + w[1];           // in sixtieths: 0..1619
    if (trace) {
        trace->anomaly = w;
        trace->anomaly_x = static_cast<int32_t>(x);
    }
    if (x >= half_circle) {
        sub_gen(w, w, half_circle_list, mansions, nf);
        cs.nyi_corr_add = 1;
        x = int64_t{w[0]} * 60 + w[1];  // 0..809
    } else {
        cs.nyi_corr_add = 0;
    }
    // A normalised S keeps x in 0..809; the residues only keep a list
    // outside its radices (which no step produces) inside the table.
    const auto q = static_cast<std::size_t>(residue(floor_div(x, sun_step), sun_equation.size()));
    const int64_t r = residue(x, sun_step);  // sixtieths already run in step q
    const EquationStep step = sun_equation[q];
    const int64_t c = step.change < 0 ? -step.change : step.change;

    // |C| x the part of the step already run, place 2 oversized before the
    // division and carried into place 1 by the addition.
    clear_tmp();
    cs.tmp_a[2] = static_cast<int32_t>((r * 60 + w[2]) * c);
    cs.tmp_a[3] = static_cast<int32_t>(w[3] * c);
    cs.tmp_a[4] = static_cast<int32_t>(w[4] * c);
    if (trace) trace->fraction_raw = cs.tmp_a;
    div_g6(cs.tmp_a, sun_step, nf, 1);
    if (trace) trace->fraction_divided = cs.tmp_a;
    clear_gen(cs.zero_list);
    add_gen(cs.tmp_a, cs.zero_list, cs.tmp_a, mansions, nf);

    cs.tmp_b[1] = step.start;
    if (q >= 3)  // the falling half of the table
        sub_gen(cs.tmp_c, cs.tmp_b, cs.tmp_a, mansions, nf);
    else
        add_gen(cs.tmp_c, cs.tmp_b, cs.tmp_a, mansions, nf);
    if (trace) {
        trace->half = w;
        trace->x = static_cast<int32_t>(x);
        trace->q = static_cast<int32_t>(q);
        trace->r = static_cast<int32_t>(r);
        trace->fraction = cs.tmp_a;
        trace->correction = cs.tmp_c;
    }

    if (cs.nyi_corr_add == 0)
        sub_gen(cs.nyi_dag, mean_sun, cs.tmp_c, mansions, nf);
    else
        add_gen(cs.nyi_dag, mean_sun, cs.tmp_c, mansions, nf);
}

// Reads the mean weekday G (modulo 7, last place 44ths), ril_cha, tib_day,
// and the sun's correction left by calc_nyi_dag (tmp_c, nyi_corr_add).
// Writes gza_dag: [0] the weekday on which the lunar day ends, [1..4] the
// time of that day, last place in 44ths.  Uses zero_list.
//
// The anomaly a = ril_cha[0] + tib_day is split into the step q (its
// residue modulo 14) and the half of the cycle (the rounded-down quotient),
// so a negative lunar day stays inside the table; sums and the product v
// are formed in 64 bits and narrowed modulo 2^32 (only a wild lunar day
// leaves the 32-bit range).
void calc_gza_dag(const List5& mean_weekday) {
    calc_gza_dag_traced(mean_weekday, nullptr);
}

void calc_gza_dag_traced(const List5& mean_weekday, MoonTrace* trace) {
    const int32_t gf = cs.gza_frac;
    const int32_t nf = cs.nyi_frac;
    List5 l1{}, l2{}, l3{}, t{};
    clear_gen(cs.zero_list);

    const int64_t a = int64_t{cs.ril_cha[0]} + cs.tib_day;
    const int64_t half = floor_div(a, moon_half);                   // even: first half of the cycle
    const auto q = static_cast<std::size_t>(a - half * moon_half);  // 0..13
    const EquationStep step = moon_equation[q];
    l2[1] = step.start;

    // v / 3780 sixtieths of a day have run in step q; e is that in smallest
    // weekday units (one sixtieth of a day is 360 x gza_frac of them).
    const int64_t run = int64_t{cs.ril_cha[1]} * 30 + cs.tib_day;  // of 3780 per step
    const auto v = static_cast<int32_t>(run * step.change);
    const int32_t e = bcd_scale(v, gf * 360, moon_step_parts);

    l1[4] = magnitude_of(e);
    add_gen(l1, l1, cs.zero_list, week, gf);  // spread over places 1..4
    if (e < 0)
        sub_gen(l3, l2, l1, week, gf);
    else
        add_gen(l3, l2, l1, week, gf);  // the moon's correction

    if (half % 2 == 0)
        add_gen(t, mean_weekday, l3, week, gf);
    else
        sub_gen(t, mean_weekday, l3, week, gf);

    // The sun's correction is in mansion units with a last place of 38ths:
    // apply it with place 4 converted, then convert back.
    List5 t38 = t;
    t38[4] = bcd_scale(t[4], nf, gf);
    if (cs.nyi_corr_add == 0)
        sub_gen(cs.gza_dag, t38, cs.tmp_c, week, nf);
    else
        add_gen(cs.gza_dag, t38, cs.tmp_c, week, nf);
    if (trace)
        *trace = {a, static_cast<int32_t>(q), half % 2 == 0, v, e, l1, l3, t, t38, cs.gza_dag};
    cs.gza_dag[4] = bcd_scale(cs.gza_dag[4], gf, nf);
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
