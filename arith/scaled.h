// SPDX-License-Identifier: MIT
// Scaled products through the big numbers.
//
// The calendar forms x = v x f / d as l2bcd of v, bcd_mul by f, bcd_div by
// d and bcd2l.  These helpers give the value and the moves of
// highest_figure of exactly that sequence, on native integers where the
// values allow (every use in the calendar) and on BcdNumber otherwise.
#pragma once

#include <cstdint>

#include "arith/figures.h"
#include "arith/magnitude.h"

namespace tsurphu::core {

// bcd2l(bcd_div(bcd_mul(l2bcd(v), f), d)) for any operands.
int32_t bcd_scale_any(int32_t v, int32_t f, int32_t d);

// The same, inline for the calendar's usual case: a positive factor and
// divisor, and a product below 10^18.  The conversion of v, the product and
// the conversion of d are the values the big numbers would note (the
// product is the wider of the first two); a zero v converts and notes
// nothing and gives 0.  The quotient is truncated toward zero with the sign
// of v, and bcd2l keeps its low 32 bits.
inline int32_t bcd_scale(int32_t v, int32_t f, int32_t d) {
    if (f > 0 && d > 0) {
        if (v == 0) return 0;
        const uint64_t mag = magnitude::abs_u64(v);
        const uint64_t p = mag * static_cast<uint64_t>(f);
        if (p < magnitude::pow10[18]) {
            const auto du = static_cast<uint64_t>(d);
            note_figures(p > du ? p : du);
            // A 32-bit division where the product allows (it always does
            // in the calendar): much quicker than a 64-bit one.
            const auto q = p <= UINT32_MAX ? static_cast<uint32_t>(p) / static_cast<uint32_t>(du)
                                           : static_cast<uint32_t>(p / du);
            return static_cast<int32_t>(v < 0 ? 0u - q : q);
        }
    }
    return bcd_scale_any(v, f, d);
}

// With a = bcd_mul(l2bcd(p), f): remainder = bcd2l(bcd_mod(a, d)), then
// quotient = bcd2l(bcd_div(a, d)), in that order.
struct ScaledDivMod {
    int32_t quotient;
    int32_t remainder;
};
ScaledDivMod bcd_scale_divmod(int32_t p, int32_t f, int32_t d);

}  // namespace tsurphu::core
