// SPDX-License-Identifier: MIT
// The list operations the planets' steps stand for, run for their widths.
#include "planets/corrections.h"

#include "arith/lists.h"
#include "arith/scaled.h"
#include "planets/noted_widths.h"

namespace tsurphu::core {

// 27 x count;0,0,0,0,0 / P with div_g6, fifth radix R, sixth 1.
void note_mean_widths(int32_t count, int32_t period, int32_t radix) {
    List6 mean = {mansions * count, 0, 0, 0, 0, 0};
    div_g6(mean, period, radix, 1);
}

// E = F x diff with mul_g6, then E / 135 with div_g6 (radices r and 1).
void note_slow_widths(const List6& fraction, int32_t diff, int32_t r) {
    List6 change = fraction;
    mul_g6(change, diff, r, 1);
    div_g6(change, slow_step_sixtieths, r, 1);
}

// p x R, then mod and div 13, through the big numbers.
void note_conversion_widths(int32_t p, int32_t radix) {
    bcd_scale_divmod(p, radix, nyi13_frac);
}

// E = F x diff, E x 2 for a half-long step, then E / 60 (radices R and 13).
void note_fast_widths(const List6& fraction, int32_t diff, bool doubled, int32_t radix) {
    List6 change = fraction;
    mul_g6(change, diff, radix, nyi13_frac);
    if (doubled) mul_g6(change, 2, radix, nyi13_frac);
    div_g6(change, fast_step_sixtieths, radix, nyi13_frac);
}

}  // namespace tsurphu::core
