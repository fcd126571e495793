// SPDX-License-Identifier: MIT
// Place-by-place addition and subtraction of position lists, inline: the
// calendar adds and subtracts lists half a million times per century of
// files, so the usual case (normalised places, a carry or borrow of 0 or 1)
// runs without a division or a call.  Included by arith/lists.h only.
#pragma once

#include <array>
#include <cstdint>

#include "arith/lists.h"

namespace tsurphu::core {

namespace list_sums {

using Places = List;

// Remainder and quotient of a place sum, truncated toward zero as the
// carry rules ask; a zero radix (which no caller passes) keeps the whole
// sum in its place.
struct Split {
    int64_t rem, carry;
};
Split split_wide(int64_t s, int32_t radix);
inline Split split(int64_t s, int32_t radix) {
    if (s >= 0 && s < 2 * int64_t{radix}) {  // at most one radix to take off
        const bool over = s >= radix;
        return {over ? s - radix : s, over};
    }
    return split_wide(s, radix);
}

// The message blocks of a negative sum in the last place.
[[gnu::cold]] void report_add_gen(int32_t a2_4, int32_t a3_4);
[[gnu::cold]] void report_add_g6(const Places& a2, const Places& a3);

// Places last..1 with the radices of a list (60, 60, 6, r4[, r5]), place 0
// modulo m.  64-bit sums: no place sum can overflow.  Each place is read
// from both operands before that place of the result is written, so the
// result may be an operand.
template <int Last>
inline void add_places(Places& result, const Places& a2, const Places& a3, int32_t m, int32_t r4,
                       int32_t r5) {
    const int32_t radix[6] = {0, 60, 60, 6, r4, r5};
    int64_t carry = 0;
#pragma GCC unroll 6
    for (int k = Last; k >= 1; --k) {
        const Split sp = split(int64_t{a2[k]} + a3[k] + carry, radix[k]);
        result[k] = static_cast<int32_t>(sp.rem);
        carry = sp.carry;
    }
    result[0] = static_cast<int32_t>(split(int64_t{a2[0]} + a3[0] + carry, m).rem);
}

// One borrow per place, the radix added at most once, m added once to a
// negative place 0.  a2 is copied first, so the result may be an operand.
template <int Last>
inline void sub_places(Places& result, const Places& a2, const Places& a3, int32_t m, int32_t r4,
                       int32_t r5) {
    const int32_t radix[6] = {0, 60, 60, 6, r4, r5};
    int64_t w[Last + 1];
#pragma GCC unroll 6
    for (int k = 0; k <= Last; ++k) w[k] = a2[k];
#pragma GCC unroll 6
    for (int k = Last; k >= 1; --k) {
        int64_t d = w[k] - a3[k];
        if (d < 0) {
            d += radix[k];
            w[k - 1] -= 1;
        }
        result[k] = static_cast<int32_t>(d);  // modulo 2^32, defined
    }
    int64_t d = w[0] - a3[0];
    if (d < 0) d += m;
    result[0] = static_cast<int32_t>(d);
}

}  // namespace list_sums

inline void add_gen(List5& result, const List5& a2, const List5& a3, int32_t m, int32_t r4) {
    if (int64_t{a2[4]} + a3[4] < 0) list_sums::report_add_gen(a2[4], a3[4]);
    list_sums::add_places<4>(result, a2, a3, m, r4, 1);
}

inline void add_g6(List6& result, const List6& a2, const List6& a3, int32_t m, int32_t r4,
                   int32_t r5) {
    if (int64_t{a2[5]} + a3[5] < 0) list_sums::report_add_g6(a2, a3);
    list_sums::add_places<5>(result, a2, a3, m, r4, r5);
}

inline void sub_gen(List5& result, const List5& a2, const List5& a3, int32_t m, int32_t r4) {
    list_sums::sub_places<4>(result, a2, a3, m, r4, 1);
}

inline void sub_g6(List6& result, const List6& a2, const List6& a3, int32_t m, int32_t r4,
                   int32_t r5) {
    list_sums::sub_places<5>(result, a2, a3, m, r4, r5);
}

}  // namespace tsurphu::core
