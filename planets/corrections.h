// SPDX-License-Identifier: MIT
// The planets' mean positions and their slow (dal) and fast (myur)
// corrections.
//
// Both split the anomaly circle of 27 mansions into two halves of 13;30,
// find the step of the half that the anomaly falls in, and interpolate the
// equation linearly inside the step.  They work on positions as counts of
// smallest units (arith/units.h), which is exactly the list
// arithmetic of the steps: the interpolated change is the list product and
// truncated quotient of the fraction into the step.  Every planet runs the
// same code, driven by its PlanetTable.
#pragma once

#include <cstdint>

#include "arith/lists.h"
#include "arith/units.h"
#include "planets/planet_tables.h"

namespace tsurphu::core {

// The list products and quotients the corrections stand for, run on the
// same operands for the widths they note in highest_figure; their values
// are the ones the corrections compute on smallest units.
[[gnu::cold]] void note_mean_widths(int32_t count, int32_t period, int32_t radix);
[[gnu::cold]] void note_slow_widths(const List6& fraction, int32_t diff, int32_t r);
[[gnu::cold]] void note_conversion_widths(int32_t p, int32_t radix);
[[gnu::cold]] void note_fast_widths(const List6& fraction, int32_t diff, bool doubled,
                                    int32_t radix);

// count x 27 / P mansions in smallest units (21600 x R to a mansion), for
// count in 0..INT32_MAX / 27: exact, as 21600 x R is a multiple of P.
template <Planet P>
[[gnu::always_inline]] inline uint64_t mean_units(int32_t count, bool note) {
    constexpr const PlanetTable& t = planet_table(P);
    constexpr uint64_t per_count =
        mansions * (uint64_t{sixths_per_mansion} * static_cast<uint32_t>(t.radix) /
                    static_cast<uint32_t>(t.period));
    if (note) note_mean_widths(count, t.period, t.radix);
    return static_cast<uint32_t>(count) * per_count;
}

// The slow correction on smallest units (21600 x slow radix to a mansion):
// mean in [0, circle) gives the corrected position in [0, circle).  With
// `note` set the list operations run for their widths.
template <Planet P>
[[gnu::always_inline]] inline uint64_t slow_corrected(uint64_t mean, bool note) {
    constexpr const PlanetTable& t = planet_table(P);
    constexpr const SlowSet& set = t.slow;
    constexpr int32_t r = slow_radix(t);
    constexpr uint64_t sixtieth = units::per_sixtieth(r, 1);
    constexpr uint64_t circle = sixtieths_per_circle * sixtieth;
    constexpr uint64_t origin = uint64_t(set.origin[0] * 60 + set.origin[1]) * sixtieth;

    // The anomaly and its step; the origin has no places below the
    // sixtieths, so the anomaly's lower places are the mean's.
    const uint64_t anomaly = units::difference(mean, origin, circle);
    auto v = static_cast<uint32_t>(anomaly / sixtieth);  // [0, 1619]
    const bool second_half = v >= sixtieths_per_half;
    if (second_half) v -= sixtieths_per_half;       // [0, 809]
    const uint32_t q = v / slow_step_sixtieths;     // [0, 5] step of the half
    const uint32_t rest = v % slow_step_sixtieths;  // [0, 134] sixtieths into the step
    const int e = slow_entry(static_cast<int>(q));
    const uint64_t below = mean % sixtieth;

    // 0;rest,M2,M3,M4 x diff / 135, truncated in the fifth place: below
    // diff sixtieths, so a subtracted change leaves the equation at or
    // above the next step's (the tables close their chains).
    const uint64_t fraction = rest * sixtieth + below;
    const auto diff = static_cast<uint32_t>(set.diff[e]);
    if (note) {
        List6 f{};
        units::to_list(f, below, r);
        f[1] = static_cast<int32_t>(rest);
        note_slow_widths(f, set.diff[e], r);
    }
    const uint64_t change = fraction * diff / slow_step_sixtieths;
    const uint64_t start = static_cast<uint64_t>(set.sum[e]) * sixtieth;
    const uint64_t equation =
        q >= static_cast<uint32_t>(slow_first_subtract) ? start - change : start + change;
    return second_half ? units::sum(mean, equation, circle)
                       : units::difference(mean, equation, circle);
}

// The fast correction on smallest units (21600 x R x 13 to a mansion), for
// base and source already converted into the planet's radices and in
// [0, circle); the result is in [0, circle).
template <Planet P>
[[gnu::always_inline]] inline uint64_t fast_corrected(uint64_t base, uint64_t source, bool note) {
    constexpr const PlanetTable& t = planet_table(P);
    constexpr int32_t radix = t.radix;
    constexpr uint64_t sixtieth = units::per_sixtieth(radix, nyi13_frac);
    constexpr uint64_t circle = sixtieths_per_circle * sixtieth;

    // Step and sixtieths into the step.  In the first half the steps are
    // whole mansions and step 13 (13;00..13;30) is half long; in the second
    // half (anomaly reduced by 13;30) they are shifted by half a mansion, so
    // step 0 (0;00..0;30) is the half-long one.  A half-long step doubles
    // its fraction.
    const uint64_t anomaly = units::difference(source, base, circle);
    const auto v = static_cast<uint32_t>(anomaly / sixtieth);  // [0, 1619]
    const bool second_half = v >= sixtieths_per_half;
    uint32_t k;  // [0, 13]
    uint32_t f;  // [0, 59]
    bool doubled;
    if (!second_half) {
        k = v / fast_step_sixtieths;
        f = v % fast_step_sixtieths;
        doubled = k == fast_steps - 1;
    } else {
        const uint32_t u = v - sixtieths_per_half;  // [0, 809] the reduced anomaly
        constexpr uint32_t half_step = fast_step_sixtieths / 2;
        doubled = u < half_step;
        k = doubled ? 0 : (u + half_step) / fast_step_sixtieths;
        f = doubled ? u : (u + half_step) % fast_step_sixtieths;
    }
    const FastHalf& half = second_half ? t.second_half : t.first_half;
    const int e = fast_entry(static_cast<int>(k));
    const uint64_t below = anomaly % sixtieth;

    // 0;f,A2,A3,A4,A5 x diff (x 2 for a half-long step) / 60: below diff
    // sixtieths, as in the slow correction.
    const uint64_t fraction = f * sixtieth + below;
    const auto diff = static_cast<uint32_t>(half.diff[e]);
    if (note) {
        List6 fl{};
        units::to_list(fl, below, radix, nyi13_frac);
        fl[1] = static_cast<int32_t>(f);
        note_fast_widths(fl, half.diff[e], doubled, radix);
    }
    const uint64_t change = fraction * (doubled ? 2 * diff : diff) / fast_step_sixtieths;
    const uint64_t start = static_cast<uint64_t>(half.sum[e]) * sixtieth;
    const uint64_t equation =
        subtracts(half, static_cast<int>(k)) ? start - change : start + change;
    return second_half ? units::difference(base, equation, circle)
                       : units::sum(base, equation, circle);
}

// The operand in 13ths, u smallest units of a list with fifth radix 13,
// converted to fifth radix R and sixth radix 13: p x R div 13 and p x R
// mod 13 of its fifth place p together are p x R sixth-place units, so the
// whole count is multiplied by R.
template <Planet P>
[[gnu::always_inline]] inline uint64_t converted_13ths(uint64_t u, bool note) {
    constexpr int32_t radix = planet_table(P).radix;
    if (note) note_conversion_widths(static_cast<int32_t>(u % nyi13_frac), radix);
    return u * static_cast<uint64_t>(radix);
}

}  // namespace tsurphu::core
