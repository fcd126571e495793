// SPDX-License-Identifier: MIT
// Whether the planets' and Rahu's big-number products can still move
// highest_figure.
//
// Their list products and quotients only ever see values of a few figures
// (the bounds below).  highest_figure keeps the width of the widest value
// noted so far, so once it is as wide as the widest of these, noting them
// changes nothing and the corrections skip it; until then they run the list
// operations themselves for their widths.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "arith/figures.h"
#include "arith/magnitude.h"
#include "planets/planet_tables.h"

namespace tsurphu::core {

namespace noted_widths {

constexpr uint64_t max_of(std::initializer_list<uint64_t> v) {
    return std::max(v);
}

constexpr uint64_t widest_diff(const std::array<int32_t, slow_steps>& d) {
    return static_cast<uint64_t>(*std::max_element(d.begin(), d.end()));
}
constexpr uint64_t widest_diff(const FastHalf& a, const FastHalf& b) {
    return static_cast<uint64_t>(std::max(*std::max_element(a.diff.begin(), a.diff.end()),
                                          *std::max_element(b.diff.begin(), b.diff.end())));
}

// Bounds of every value one planet's sequence notes: the places converted,
// the products, the divisors and radices, every quotient times its divisor
// (never above the value divided) and every remainder times the next
// radix.  A place value x_k of a carry sequence is its own product plus
// the carry from below, so with normalised operands, r the slow radix and
// n a table difference:
//  - mean, 27 x count;0,0,0,0,0 / P: 27 x count below 27 P, then remainders
//    below P times 60, 60, 6, R and 1;
//  - slow product, 0;rest,M2,M3,M4 x n (rest up to 134): x_4 < r n,
//    x_3 <= 6 n, x_2 <= 60 n, x_1 <= 135 n;
//  - slow quotient by 135: remainders up to 134 times 60, 60, 6, r, and each
//    x_k below 135 times its radix;
//  - conversion of a 13ths place p < 13: p, 13 and p x R;
//  - fast product, 0;f,A2,A3,A4,A5 x n (f up to 59): x_5 <= 12 n,
//    x_4 <= R n, x_3 <= 6 n, x_2, x_1 <= 60 n; the doubling then sees
//    places up to n, 59, 5, R - 1 and 12, and values up to 2 R;
//  - fast quotient by 60: remainders up to 59 times 60, 60, 6, R, 13, and
//    each x_k below 60 times its radix.
constexpr uint64_t planet_widest(const PlanetTable& t) {
    const uint64_t big_r = static_cast<uint64_t>(t.radix);
    const uint64_t p = static_cast<uint64_t>(t.period);
    const auto slow_r = static_cast<uint64_t>(slow_radix(t));
    const uint64_t ns = widest_diff(t.slow.diff);
    const uint64_t nf = widest_diff(t.first_half, t.second_half);
    const uint64_t mean = max_of({27 * p, p * std::max<uint64_t>(60, big_r)});
    const uint64_t slow =
        max_of({135 * ns, slow_r * (ns + 1), 135 * std::max<uint64_t>(60, slow_r)});
    const uint64_t fast = max_of({13 * big_r, (big_r + 1) * (nf + 1), 60 * (nf + 1),
                                  2 * (big_r + nf), 60 * std::max<uint64_t>(60, big_r)});
    return max_of({mean, slow, fast});
}

}  // namespace noted_widths

// The widest value any planet's sequence notes.
inline constexpr uint64_t planets_widest = [] {
    uint64_t w = 0;
    for (const PlanetTable& t : planet_tables) w = std::max(w, noted_widths::planet_widest(t));
    return w;
}();
// Eight figures: Mercury's mean position, a remainder below 8797 times 8797.
static_assert(planets_widest < magnitude::pow10[8]);

}  // namespace tsurphu::core
