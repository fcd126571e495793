// The slow (dal) and fast (myur) planetary corrections.
//
// Both split the anomaly circle of 27 mansions into two halves of 13;30,
// find the step of the half that the anomaly falls in, and interpolate the
// equation linearly inside the step with exact list arithmetic.  Every
// planet runs the same code; only its PlanetTable differs.
#include "planets/corrections.h"

#include "arith/lists.h"
#include "arith/scaled.h"
#include "engine/state.h"
#include "planets/planet_tables.h"

namespace {

// The anomaly in sixtieths of a mansion, 60 x whole units + sixtieths, taken
// within the circle.  A normalised list gives 0..1619 directly; any other
// list is brought into that range, so no step index can leave its table.
int32_t circle_sixtieths(const List& a) {
    return residue(int64_t{60} * a[0] + a[1], sixtieths_per_circle);
}

}  // namespace

// Reads mean (places 0..4, fifth place radix r) and the planet's six-step
// set.  dest gets mean -/+ the equation (first/second half of the anomaly),
// places 0..4 normalised modulo 27, place 5 = 0.  Uses tmp_a (anomaly),
// tmp_b (interpolated change) and tmp_c (equation); dest and mean must not
// be these scratch lists.
void calc_dal_dag(List6& dest, const List6& mean, Planet planet, int32_t r) {
    const SlowSet& set = planet_table(planet).slow;
    List6& anomaly = cs.tmp_a;
    List6& change = cs.tmp_b;
    List6& equation = cs.tmp_c;

    sub_gen(anomaly, mean, set.origin, mansions, r);
    int32_t v = circle_sixtieths(anomaly);  // [0, 1619]
    const bool second_half = v >= sixtieths_per_half;
    if (second_half) v -= sixtieths_per_half;      // [0, 809]
    const int q = v / slow_step_sixtieths;         // [0, 5] step of the half
    const int32_t rest = v % slow_step_sixtieths;  // [0, 134] sixtieths into the step
    const int e = slow_entry(q);

    // 0;rest,M2,M3,M4 x diff / 135, truncated in the fifth place.
    change = {0, rest, mean[2], mean[3], mean[4], 0};
    mul_g6(change, set.diff[e], r, 1);
    div_g6(change, slow_step_sixtieths, r, 1);

    equation = {0, set.sum[e], 0, 0, 0, 0};
    if (q >= slow_first_subtract)
        sub_gen(equation, equation, change, mansions, r);
    else
        add_gen(equation, equation, change, mansions, r);

    if (second_half)
        add_gen(dest, mean, equation, mansions, r);
    else
        sub_gen(dest, mean, equation, mansions, r);
    dest[5] = 0;
}

// Reads base and source (all six places) and the planet's radix R,
// fourteen-step sets and subtract ranges.  The operand in 13ths (the source
// for the outer planets, the base for Mercury and Venus) is first
// converted: its fifth place p becomes p x R div 13 and its sixth p x R mod
// 13; the converted list stands for that operand from then on.  dest gets
// base +/- the equation (first/second half of source - base), fifth place
// radix R, sixth radix 13.  Uses tmp_a (anomaly), tmp_b (interpolated
// change) and tmp_c (equation); dest may be base or source, but none of
// them a scratch list.
void calc_myur_dag(Planet planet, const List6& base, const List6& source, List6& dest) {
    const PlanetTable& t = planet_table(planet);
    const int32_t radix = t.radix;

    List6 converted = t.base_in_13ths ? base : source;
    const ScaledDivMod p = bcd_scale_divmod(converted[4], radix, nyi13_frac);
    converted[4] = p.quotient;
    converted[5] = p.remainder;
    const List6& b = t.base_in_13ths ? converted : base;
    const List6& s = t.base_in_13ths ? source : converted;

    List6& anomaly = cs.tmp_a;
    List6& change = cs.tmp_b;
    List6& equation = cs.tmp_c;
    sub_g6(anomaly, s, b, mansions, radix, nyi13_frac);

    // Step and sixtieths into the step.  In the first half the steps are
    // whole mansions and step 13 (13;00..13;30) is half long; in the second
    // half (anomaly reduced by 13;30) they are shifted by half a mansion, so
    // step 0 (0;00..0;30) is the half-long one.  A half-long step doubles
    // its fraction.
    const int32_t v = circle_sixtieths(anomaly);  // [0, 1619]
    const bool second_half = v >= sixtieths_per_half;
    int k;      // [0, 13]
    int32_t f;  // [0, 59]
    bool doubled;
    if (!second_half) {
        k = v / fast_step_sixtieths;
        f = v % fast_step_sixtieths;
        doubled = k == fast_steps - 1;
    } else {
        const int32_t u = v - sixtieths_per_half;  // [0, 809] the reduced anomaly
        const int32_t half_step = fast_step_sixtieths / 2;
        doubled = u < half_step;
        k = doubled ? 0 : (u + half_step) / fast_step_sixtieths;
        f = doubled ? u : (u + half_step) % fast_step_sixtieths;
    }
    const FastHalf& half = second_half ? t.second_half : t.first_half;
    const int e = fast_entry(k);

    // 0;f,A2,A3,A4,A5 x diff (x 2 for a half-long step) / 60.
    change = {0, f, anomaly[2], anomaly[3], anomaly[4], anomaly[5]};
    mul_g6(change, half.diff[e], radix, nyi13_frac);
    if (doubled) mul_g6(change, 2, radix, nyi13_frac);
    div_g6(change, fast_step_sixtieths, radix, nyi13_frac);

    const int32_t sum = half.sum[e];
    equation = {sum / 60, sum % 60, 0, 0, 0, 0};  // entries are non-negative
    if (subtracts(half, k))
        sub_g6(equation, equation, change, mansions, radix, nyi13_frac);
    else
        add_g6(equation, equation, change, mansions, radix, nyi13_frac);

    if (second_half)
        sub_g6(dest, b, equation, mansions, radix, nyi13_frac);
    else
        add_g6(dest, b, equation, mansions, radix, nyi13_frac);
}
