// SPDX-License-Identifier: MIT
// Positions as counts of their smallest unit, and back.
//
// A list whose places below the whole units have the radices 60, 60, 6, r4
// (and r5 for a sixth place) is, once normalised, one number of smallest
// units: 21600 x r4 x r5 of them to a whole.  For normalised operands the
// place-by-place sums and differences of add_gen and sub_gen (place 0
// reduced once, a carry or borrow of one between places) are the sums and
// differences of these numbers modulo the whole cycle, and a product or
// truncated quotient of a non-negative list is the product or truncated
// quotient of its number.  Steps that chain such operations run on the
// numbers and split them into places only for the lists they leave.
//
// The radices must be positive.  Passed as constants into these inline
// functions, the divisions by them become multiplications.
#pragma once

#include <cstdint>

#include "arith/lists.h"

namespace tsurphu::core {

namespace units {

inline constexpr uint32_t sixths_per_whole = 60 * 60 * 6;

// A radix given by the caller; one that is not positive (no epoch sets one)
// counts as 1, so nothing divides by 0.
constexpr int32_t positive(int32_t radix) {
    return radix > 0 ? radix : 1;
}

// Smallest units in one sixtieth (place 1) and in one whole (place 0).
constexpr uint64_t per_sixtieth(int32_t r4, int32_t r5 = 1) {
    return uint64_t{360} * static_cast<uint32_t>(r4) * static_cast<uint32_t>(r5);
}
constexpr uint64_t per_whole(int32_t r4, int32_t r5 = 1) {
    return 60 * per_sixtieth(r4, r5);
}

// The number of places 0..4 of l (fifth radix r4), in 64 bits: for any
// places and r4 up to 2^16 it stays below 2^62.  It stands for the list
// only when the list is normalised.
[[gnu::always_inline]] constexpr int64_t of(const List& l, int32_t r4) {
    return (((int64_t{l[0]} * 60 + l[1]) * 60 + l[2]) * 6 + l[3]) * r4 + l[4];
}

// u reduced into [0, cycle); no division when it is already there.
[[gnu::always_inline]] inline uint64_t within(int64_t u, uint64_t cycle) {
    const auto c = static_cast<int64_t>(cycle);
    if (u >= 0 && u < c) return static_cast<uint64_t>(u);
    const int64_t r = u % c;
    return static_cast<uint64_t>(r < 0 ? r + c : r);
}

// a + b and a - b modulo the cycle, for a and b in [0, cycle): the list
// sums reduce place 0 once, the differences add the cycle once.
[[gnu::always_inline]] inline uint64_t sum(uint64_t a, uint64_t b, uint64_t cycle) {
    const uint64_t s = a + b;
    return s >= cycle ? s - cycle : s;
}
[[gnu::always_inline]] inline uint64_t difference(uint64_t a, uint64_t b, uint64_t cycle) {
    return a >= b ? a - b : a + cycle - b;
}

namespace detail {
// The sixths u / (r4 x r5) and the places below them: one 64-bit division,
// the rest on values below 2^32.  Place 0 takes all whole units.
[[gnu::always_inline]] inline void put_places(List& dest, uint64_t u, int32_t r4, int32_t r5,
                                              bool six) {
    const uint64_t per_sixth = uint64_t{static_cast<uint32_t>(r4)} * static_cast<uint32_t>(r5);
    const uint64_t sixths = u / per_sixth;
    const auto low = static_cast<uint32_t>(u - sixths * per_sixth);  // below r4 x r5
    if (six) {
        dest[5] = static_cast<int32_t>(low % static_cast<uint32_t>(r5));
        dest[4] = static_cast<int32_t>(low / static_cast<uint32_t>(r5));
    } else {
        dest[4] = static_cast<int32_t>(low);
    }
    const uint64_t whole = sixths / sixths_per_whole;
    auto s = static_cast<uint32_t>(sixths - whole * sixths_per_whole);  // below 21600
    dest[3] = static_cast<int32_t>(s % 6);
    s /= 6;
    dest[2] = static_cast<int32_t>(s % 60);
    dest[1] = static_cast<int32_t>(s / 60);
    dest[0] = static_cast<int32_t>(whole);
}
}  // namespace detail

// Places 0..4 of u smallest units of a five-place list (place 5 untouched).
[[gnu::always_inline]] inline void to_list(List& dest, uint64_t u, int32_t r4) {
    detail::put_places(dest, u, r4, 1, false);
}

// All six places of u smallest units (sixth radix r5).
[[gnu::always_inline]] inline void to_list(List& dest, uint64_t u, int32_t r4, int32_t r5) {
    detail::put_places(dest, u, r4, r5, true);
}

}  // namespace units

}  // namespace tsurphu::core
