// SPDX-License-Identifier: MIT
// Floor division and non-negative residue.
//
// The calendar's own arithmetic truncates toward zero (bare `/` and `%`).
// Where a value can be negative and a step needs the residue in 0..d-1 (the
// moon's anomaly, a table step, a weekday, a cycle of names), it takes this pair instead:
// for every x and every d > 0,
//     x == d * floor_div(x, d) + residue(x, d),  0 <= residue(x, d) < d.
// Both work in 64 bits, so sums of two 32-bit values can be passed as they
// are.
#pragma once

#include <cstdint>

namespace tsurphu::core {

// x / d rounded down (toward minus infinity); d > 0.
constexpr int64_t floor_div(int64_t x, int64_t d) {
    const int64_t q = x / d;
    return (x % d < 0) ? q - 1 : q;
}

// x - d * floor_div(x, d), in 0..d-1; d > 0.
constexpr int32_t residue(int64_t x, int32_t d) {
    if (x >= 0 && x < d) return static_cast<int32_t>(x);  // already a residue: no division
    const int64_t r = x % d;
    return static_cast<int32_t>(r < 0 ? r + d : r);
}

static_assert(floor_div(-1, 126) == -1 && residue(-1, 126) == 125);
static_assert(floor_div(-126, 126) == -1 && residue(-126, 126) == 0);
static_assert(floor_div(125, 126) == 0 && residue(125, 126) == 125);

}  // namespace tsurphu::core
