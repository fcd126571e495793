// SPDX-License-Identifier: MIT
// Mixed-radix position lists.
//
// A position is held most significant place first: place 0 whole units
// (weekdays modulo 7, or lunar mansions modulo 27), places 1 and 2
// sixtieths, place 3 sixths, then one last place (List5) or two (List6)
// whose radix each call is given.  Every list has room for six places, so
// one variable serves both families; a five-place operation neither reads
// nor writes place 5.
//
// Results go into a caller-supplied list that may be the same array as an
// operand.  Products and quotients run through the decimal big numbers
// (bcd.h), so every operation that converts or multiplies moves
// `highest_figure` (figures.h) exactly as the digit-by-digit sequence would.
#pragma once

#include <array>
#include <cstdint>

namespace tsurphu::core {

using List = std::array<int32_t, 6>;
using List5 = List;  // places 0..4 in use; place 5 untouched
using List6 = List;  // places 0..5 in use

// Defined inline in arith/list_sums.h (included at the end):
// add_gen(result, a2, a3, m, r4): result = a2 + a3, place 0 reduced modulo
// m.  A negative sum in place 4 prints the ADD_GEN block and stays negative.
// add_g6(result, a2, a3, m, r4, r5): the same on six places (block ADD_G6).
// sub_gen(result, a2, a3, m, r4): result = a2 - a3, one borrow per place, m
// added once to a negative place 0.  sub_g6: the same on six places.

// result = source x factor, place 0 reduced modulo m; a negative factor
// gives the complement within the cycle.  factor must not be INT32_MIN.
void mul_gen(List5& result, const List5& source, int32_t factor, int32_t m, int32_t r4);

// list = list x factor in place; place 0 is not reduced.
void mul_g6(List6& list, int32_t factor, int32_t r4, int32_t r5);
// list = list / divisor in place, truncated in the last place; place 0 is
// not reduced.
void div_g6(List6& list, int32_t divisor, int32_t r4, int32_t r5);

// Places 0..4 = 0; place 5 keeps its value.
inline void clear_gen(List5& list) {
    for (int k = 0; k < 5; ++k) list[k] = 0;
}

// The position of a list in degrees of its circle (the explorer shows it).
double list_degrees(const List6& list, int32_t r4, int32_t r5);

}  // namespace tsurphu::core

#include "arith/list_sums.h"  // IWYU pragma: export
