// SPDX-License-Identifier: MIT
// The planets' constants and correction tables.
//
// One PlanetTable per planet, indexed by Planet (Mars, Jupiter, Saturn,
// Mercury, Venus).  Positions are in lunar mansions (whole units modulo
// 27); the table entries are in sixtieths of a mansion.
//
// Slow correction: each half of the anomaly circle (13;30 mansions) has six
// steps of 2;15.  Steps 1..5 use entries 1..5, step 0 uses entry 6; `sum`
// is the equation at the start of the step, `diff` its change across it;
// steps 0..2 add the difference, steps 3..5 subtract it.
//
// Fast correction: each half has fourteen steps of one mansion, one of them
// half a mansion long (the last of the first half, the first of the second
// half).  Steps 1..13 use entries 1..13, step 0 uses entry 14; a step adds
// its difference unless it lies in the half's subtract range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/lists.h"
#include "arith/residue.h"

namespace tsurphu::core {

enum class Planet { mars, jupiter, saturn, mercury, venus };

// Modulus of place 0 of every planet and Rahu list: the lunar mansions.
inline constexpr int32_t mansions = 27;
// Sixths of a second sixtieth in one mansion (60 x 60 x 6): a list's place 4
// counts 1/r of these.
inline constexpr int32_t sixths_per_mansion = 21600;

// Radix of the fifth place of the sun-derived planet lists.
inline constexpr int32_t nyi13_frac = 13;

inline constexpr int slow_steps = 6;                   // per half circle, 2;15 mansions each
inline constexpr int fast_steps = 14;                  // per half circle, one mansion each
inline constexpr int32_t sixtieths_per_half = 810;     // 13;30, the half circle
inline constexpr int32_t sixtieths_per_circle = 1620;  // 27;0
inline constexpr int32_t slow_step_sixtieths = 135;    // 2;15
inline constexpr int32_t fast_step_sixtieths = 60;     // 1;0
inline constexpr int slow_first_subtract = 3;          // slow steps 3..5 subtract
static_assert(slow_steps * slow_step_sixtieths == sixtieths_per_half);
static_assert(2 * sixtieths_per_half == sixtieths_per_circle);
static_assert((fast_steps - 1) * fast_step_sixtieths + fast_step_sixtieths / 2 ==
              sixtieths_per_half);

// Table index (0-based) of a step's entry: step 0 uses the last entry.
constexpr int slow_entry(int step) {
    return step == 0 ? slow_steps - 1 : step - 1;
}
constexpr int fast_entry(int step) {
    return step == 0 ? fast_steps - 1 : step - 1;
}

struct SlowSet {
    List5 origin;                          // subtracted from the mean position
    std::array<int32_t, slow_steps> diff;  // entries 1..6
    std::array<int32_t, slow_steps> sum;   // entries 1..6
};

struct FastHalf {
    std::array<int32_t, fast_steps> diff;  // entries 1..14
    std::array<int32_t, fast_steps> sum;   // entries 1..14
    int subtract_first;                    // steps subtract_first..subtract_last subtract
    int subtract_last;
};

struct PlanetTable {
    int32_t day_factor;  // particular days per general day (Mercury in 100ths, Venus 10ths)
    int32_t period;      // particular days in one circle
    int32_t radix;       // fifth-place radix of the planet's own lists
    bool base_in_13ths;  // true: the base (the mean sun) is in 13ths (Mercury, Venus);
                         // false: the anomaly source is (the outer planets)
    SlowSet slow;
    FastHalf first_half;   // anomaly below 13;30
    FastHalf second_half;  // anomaly from 13;30
};

// The radix of the fifth place of the list the slow correction works on:
// the mean sun's 13 for Mercury and Venus, the planet's own otherwise.
constexpr int32_t slow_radix(const PlanetTable& t) {
    return t.base_in_13ths ? nyi13_frac : t.radix;
}

constexpr bool subtracts(const FastHalf& half, int step) {
    return step >= half.subtract_first && step <= half.subtract_last;
}

// clang-format off
inline constexpr std::array<PlanetTable, 5> planet_tables = {{
    // Mars
    {1, 687, 229, false,
     {{9, 30, 0, 0, 0, 0}, {18, 7, 7, 18, 25, 25}, {25, 43, 50, 43, 25, 0}},
     {{23, 23, 23, 21, 21, 18, 15, 11, 3, 11, 38, 80, 53, 24},
      {24, 47, 70, 93, 114, 135, 153, 168, 179, 182, 171, 133, 53, 0}, 10, 13},
     {{80, 38, 11, 3, 11, 15, 18, 21, 21, 23, 23, 23, 24, 53},
      {53, 133, 171, 182, 179, 168, 153, 135, 114, 93, 70, 47, 24, 0}, 4, 13}},
    // Jupiter
    {1, 4332, 361, false,
     {{12, 0, 0, 0, 0, 0}, {9, 3, 3, 9, 11, 11}, {11, 20, 23, 20, 11, 0}},
     {{10, 9, 8, 6, 6, 2, 1, 3, 6, 9, 11, 16, 7, 10},
      {10, 20, 29, 37, 43, 49, 51, 52, 49, 43, 34, 23, 7, 0}, 8, 13},
     {{16, 11, 9, 6, 3, 1, 2, 6, 6, 8, 9, 10, 10, 7},
      {7, 23, 34, 43, 49, 52, 51, 49, 43, 37, 29, 20, 10, 0}, 6, 13}},
    // Saturn
    {1, 10766, 5383, false,
     {{18, 0, 0, 0, 0, 0}, {15, 6, 6, 15, 22, 22}, {22, 37, 43, 37, 22, 0}},
     {{5, 5, 4, 4, 2, 2, 0, 2, 4, 5, 6, 8, 3, 6},
      {6, 11, 16, 20, 24, 26, 28, 28, 26, 22, 17, 11, 3, 0}, 8, 13},
     {{8, 6, 5, 4, 2, 0, 2, 2, 4, 4, 5, 5, 6, 3},
      {3, 11, 17, 22, 26, 28, 28, 26, 24, 20, 16, 11, 6, 0}, 6, 13}},
    // Mercury
    {100, 8797, 8797, true,
     {{16, 30, 0, 0, 0, 0}, {7, 3, 3, 7, 10, 10}, {10, 17, 20, 17, 10, 0}},
     {{16, 15, 14, 13, 11, 7, 5, 0, 4, 11, 20, 28, 34, 16},
      {16, 32, 47, 61, 74, 85, 92, 97, 97, 93, 82, 62, 34, 0}, 9, 13},
     {{28, 20, 11, 4, 0, 5, 7, 11, 13, 14, 15, 16, 16, 34},
      {34, 62, 82, 93, 97, 97, 92, 85, 74, 61, 47, 32, 16, 0}, 5, 13}},
    // Venus
    {10, 2247, 749, true,
     {{6, 0, 0, 0, 0, 0}, {4, 1, 1, 4, 5, 5}, {5, 9, 10, 9, 5, 0}},
     {{25, 25, 24, 24, 22, 22, 18, 15, 8, 6, 30, 99, 73, 25},
      {25, 50, 75, 99, 123, 145, 167, 185, 200, 208, 202, 172, 73, 0}, 10, 13},
     {{99, 30, 6, 8, 15, 18, 22, 22, 24, 24, 25, 25, 25, 73},
      {73, 172, 202, 208, 200, 185, 167, 145, 123, 99, 75, 50, 25, 0}, 4, 13}},
}};
// clang-format on

constexpr const PlanetTable& planet_table(Planet p) {
    return planet_tables[static_cast<size_t>(p)];
}

// --- shape and invariants ---
static_assert(planet_tables.size() == static_cast<size_t>(Planet::venus) + 1);

// 21600 x R smallest units make one mansion; 27 x count / period mansions is
// exact when 21600 x R is a multiple of the period (Mars 7200, Jupiter
// 1800, Saturn 10800, Mercury 21600, Venus 7200 per particular day).
static_assert([] {
    for (const auto& t : planet_tables)
        if (int64_t{sixths_per_mansion} * t.radix % t.period != 0 || t.day_factor <= 0)
            return false;
    return true;
}());

// The origins are whole positions in the first 27 mansions with no lower
// places (the slow correction takes the fraction's lower places from the
// mean position).
static_assert([] {
    for (const auto& t : planet_tables) {
        const List5& o = t.slow.origin;
        if (o[0] < 0 || o[0] >= mansions || o[1] < 0 || o[1] >= 60 || o[2] != 0 || o[3] != 0 ||
            o[4] != 0 || o[5] != 0)
            return false;
    }
    return true;
}());

// Each equation table runs from 0 back to 0 across its half circle: the
// equation at the start of a step, moved by its difference, is the
// equation at the start of the next step.
constexpr bool slow_chain_closes(const SlowSet& s) {
    for (int q = 0; q < slow_steps; ++q) {
        const int e = slow_entry(q);
        const int32_t end = q < slow_first_subtract ? s.sum[e] + s.diff[e] : s.sum[e] - s.diff[e];
        const int32_t next = q + 1 < slow_steps ? s.sum[slow_entry(q + 1)] : 0;
        if (end != next || s.diff[e] < 0) return false;
    }
    return s.sum[slow_entry(0)] == 0;
}
constexpr bool fast_chain_closes(const FastHalf& h) {
    if (h.subtract_first < 1 || h.subtract_last != fast_steps - 1 ||
        h.subtract_first > h.subtract_last)
        return false;
    for (int k = 0; k < fast_steps; ++k) {
        const int e = fast_entry(k);
        const int32_t end = subtracts(h, k) ? h.sum[e] - h.diff[e] : h.sum[e] + h.diff[e];
        const int32_t next = k + 1 < fast_steps ? h.sum[fast_entry(k + 1)] : 0;
        if (end != next || h.diff[e] < 0) return false;
    }
    return h.sum[fast_entry(0)] == 0;
}
static_assert([] {
    for (const auto& t : planet_tables)
        if (!slow_chain_closes(t.slow) || !fast_chain_closes(t.first_half) ||
            !fast_chain_closes(t.second_half))
            return false;
    return true;
}());

}  // namespace tsurphu::core
