// SPDX-License-Identifier: MIT
#include "arith/scaled.h"

#include "arith/bcd.h"
#include "arith/figures.h"
#include "arith/magnitude.h"

namespace tsurphu::core {

namespace {

using magnitude::abs_u64;

// |v x f|, noting the conversion of v and the product; 0 when either is 0.
uint64_t noted_product(int32_t v, int32_t f) {
    if (v == 0) return 0;
    note_figures(abs_u64(v));
    if (f == 0) return 0;
    const uint64_t p = abs_u64(v) * abs_u64(f);  // below 2^62
    note_figures(p);
    return p;
}

// The sign of v x f as the big numbers carry it.
bool negative(int32_t v, int32_t f) {
    return (v < 0) != (f < 0);
}

int32_t to_int(bool neg, uint64_t mag) {
    const auto low = static_cast<uint32_t>(mag);
    return static_cast<int32_t>(neg ? 0u - low : low);
}

constexpr uint64_t division_limit = magnitude::pow10[18];  // a dividend's 19th digit must be 0

}  // namespace

int32_t bcd_scale_any(int32_t v, int32_t f, int32_t d) {
    if (d == 0 || noted_product(v, f) >= division_limit) {
        BcdNumber a;
        l2bcd(a, v);
        bcd_mul(a, a, f);
        bcd_div(a, a, d);
        return bcd2l(a);
    }
    const uint64_t p = abs_u64(v) * abs_u64(f);
    if (p == 0) return 0;
    note_figures(abs_u64(d));  // the divisor converted
    return to_int(negative(v, f) != (d < 0), p / abs_u64(d));
}

ScaledDivMod bcd_scale_divmod(int32_t p, int32_t f, int32_t d) {
    if (d == 0 || noted_product(p, f) >= division_limit) {
        BcdNumber a, r;
        l2bcd(a, p);
        bcd_mul(a, a, f);
        bcd_mod(r, a, d);
        bcd_div(a, a, d);
        return {bcd2l(a), bcd2l(r)};
    }
    const uint64_t prod = abs_u64(p) * abs_u64(f);
    if (prod == 0) return {0, 0};
    const uint64_t m = abs_u64(d);
    note_figures(m);  // bcd_mod's division
    const uint64_t q = prod <= UINT32_MAX && m <= UINT32_MAX
                           ? static_cast<uint32_t>(prod) / static_cast<uint32_t>(m)
                           : prod / m;  // a 32-bit division where the values allow
    if (q != 0) note_figures(q * m);    // bcd_mod multiplies the quotient back
    // bcd_div converts the divisor again: no new width.
    const bool neg = negative(p, f);
    return {to_int(neg != (d < 0), q), to_int(neg, prod - q * m)};
}

}  // namespace tsurphu::core
