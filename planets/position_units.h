// Positions of the planets and Rahu as counts of their smallest unit.
//
// A list whose places below the whole units have the radices 60, 60, 6, r4
// and r5 (r5 = 1 for five places) is, once normalised, one number of
// smallest units (21600 x r4 x r5 to a mansion).  For normalised operands
// the list sums and differences of the corrections, each reduced once into
// the circle, are sums and differences of these numbers modulo the circle,
// and a list product or quotient of a non-negative list is the product or
// the truncated quotient of its number.  The planets and Rahu compute on
// the numbers and split them into places only for the state lists.
#pragma once

#include <cstdint>

#include "arith/lists.h"
#include "planets/planet_tables.h"

// Smallest units in one sixtieth of a mansion.
constexpr uint64_t units_per_sixtieth(int32_t r4, int32_t r5) {
    return uint64_t{360} * static_cast<uint32_t>(r4) * static_cast<uint32_t>(r5);
}

// The value of places 0..4 of l (fifth radix r4), in 64 bits: for any places
// and r4 up to 2^16 it stays below 2^62.
[[gnu::always_inline]] constexpr int64_t units_of(const List& l, int32_t r4) {
    return (((int64_t{l[0]} * 60 + l[1]) * 60 + l[2]) * 6 + l[3]) * r4 + l[4];
}

// u reduced into [0, circle).
[[gnu::always_inline]] inline uint64_t within_circle(int64_t u, uint64_t circle) {
    const auto c = static_cast<int64_t>(circle);
    if (u >= 0 && u < c) return static_cast<uint64_t>(u);
    const int64_t r = u % c;
    return static_cast<uint64_t>(r < 0 ? r + c : r);
}

// a + b and a - b modulo the circle, for a and b in [0, circle): the list
// sums reduce place 0 once, the differences add the circle once.
[[gnu::always_inline]] inline uint64_t add_within(uint64_t a, uint64_t b, uint64_t circle) {
    const uint64_t s = a + b;
    return s >= circle ? s - circle : s;
}
[[gnu::always_inline]] inline uint64_t sub_within(uint64_t a, uint64_t b, uint64_t circle) {
    return a >= b ? a - b : a + circle - b;
}

// The sixths of a second sixtieth u / (r4 x r5) and the last places below
// them: one 64-bit division, the rest on values below 2^32.
[[gnu::always_inline]] inline void set_places(List& dest, uint64_t u, int32_t r4, int32_t r5,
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
    // Place 0 takes all whole units.
    const uint64_t whole = sixths / sixths_per_mansion;
    auto s = static_cast<uint32_t>(sixths - whole * sixths_per_mansion);  // below 21600
    dest[3] = static_cast<int32_t>(s % 6);
    s /= 6;
    dest[2] = static_cast<int32_t>(s % 60);
    dest[1] = static_cast<int32_t>(s / 60);
    dest[0] = static_cast<int32_t>(whole);
}

// Places 0..4 of u smallest units of a five-place list (place 5 untouched).
[[gnu::always_inline]] inline void set_places(List& dest, uint64_t u, int32_t r4) {
    set_places(dest, u, r4, 1, false);
}

// All six places of u smallest units (sixth radix r5; 1 leaves it 0).
[[gnu::always_inline]] inline void set_places(List& dest, uint64_t u, int32_t r4, int32_t r5) {
    set_places(dest, u, r4, r5, true);
}
