// Scaled products through the big numbers.
//
// The calendar forms x = v x f / d as l2bcd of v, bcd_mul by f, bcd_div by
// d and bcd2l.  These helpers give the value and the moves of
// highest_figure of exactly that sequence, on native integers where the
// values allow (every use in the calendar) and on BcdNumber otherwise.
#pragma once

#include <cstdint>

// bcd2l(bcd_div(bcd_mul(l2bcd(v), f), d))
int32_t bcd_scale(int32_t v, int32_t f, int32_t d);

// With a = bcd_mul(l2bcd(p), f): remainder = bcd2l(bcd_mod(a, d)), then
// quotient = bcd2l(bcd_div(a, d)), in that order.
struct ScaledDivMod {
    int32_t quotient;
    int32_t remainder;
};
ScaledDivMod bcd_scale_divmod(int32_t p, int32_t f, int32_t d);
