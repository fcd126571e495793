// The carry sequences of six-place products and quotients for the usual
// case, inline, and the helpers the list products share: the sun's equation
// and the planets multiply and divide lists on every day they compute, so
// the usual case (nothing negative, the calendar's step sizes as constant
// divisors) is compiled into its callers.  Included by arith/lists.h only.
#pragma once

#include <cstdint>

#include "arith/figures.h"
#include "arith/lists.h"
#include "arith/magnitude.h"

namespace list_carries {

// x / n truncated toward zero.  The radices, moduli and divisors the
// calendar uses become divisions by constants (a multiply and a shift
// instead of a hardware divide).
template <class T>
inline T div_by(T x, int32_t n) {
    switch (n) {
        case 6:
            return x / 6;
        case 7:
            return x / 7;
        case 13:
            return x / 13;
        case 23:
            return x / 23;
        case 27:
            return x / 27;
        case 38:
            return x / 38;
        case 44:
            return x / 44;
        case 60:
            return x / 60;
        case 135:
            return x / 135;
        default:
            break;
    }
    // Any other divisor: a 32-bit division where the value allows, much
    // quicker than a 64-bit one.
    if (x >= 0 && n > 0 && static_cast<uint64_t>(x) <= UINT32_MAX)
        return static_cast<T>(static_cast<uint32_t>(x) / static_cast<uint32_t>(n));
    return x / static_cast<T>(n);
}

inline uint64_t widest_of(uint64_t a, uint64_t b) {
    return a > b ? a : b;
}

inline bool all_non_negative(const List& l, int places) {
    for (int k = 0; k < places; ++k)
        if (l[k] < 0) return false;
    return true;
}

// ---- products and quotients when nothing is negative ----------------------
//
// The list's places and the factor or divisor are non-negative and modest,
// so every value stays far below 10^18 and the carry sequences reduce to
// unsigned arithmetic.  The big numbers' widths are gathered as the digit
// loops would note them: every place converted, every product, the divisor
// converted for each division of a non-zero value, every quotient
// multiplied back by a remainder, every carried remainder times its radix.

inline  // place k of p carried down by `radix` into place k - 1 (bcd_div, bcd_mod, bcd_add)
    void
    carry_down(uint64_t* p, int k, uint32_t radix, uint64_t& w) {
    const uint64_t x = p[k];
    if (x == 0) return;
    const uint64_t q = div_by<uint64_t>(x, static_cast<int32_t>(radix));
    const uint64_t qr = q * radix;
    w = widest_of(w, widest_of(radix, qr));
    p[k] = x - qr;
    p[k - 1] += q;
}

// Products and quotients leave the usual case above this factor, which
// keeps every value below 2^60.
inline constexpr int32_t max_plain_factor = 1 << 26;

// The places 0..Last of src times factor, carried down from place Last to
// place 1 with the radices 60, 60, 6, r4, r5 (bcd_mul of each place, then
// bcd_div, bcd_mod and bcd_add down the list); w gathers the widths.
template <int Last>
inline void carried_products(const List& src, int32_t factor, int32_t r4, int32_t r5,
                             uint64_t (&p)[Last + 1], uint64_t& w) {
#pragma GCC unroll 6
    for (int k = 0; k <= Last; ++k) {
        const auto s = static_cast<uint64_t>(src[k]);
        p[k] = s * static_cast<uint64_t>(factor);
        w = widest_of(w, widest_of(s, p[k]));
    }
    if constexpr (Last == 5) carry_down(p, 5, static_cast<uint32_t>(r5), w);
    carry_down(p, 4, static_cast<uint32_t>(r4), w);
    carry_down(p, 3, 6, w);
    carry_down(p, 2, 60, w);
    carry_down(p, 1, 60, w);
}

inline bool mul6_plain(List6& list, int32_t factor, int32_t r4, int32_t r5) {
    if (factor < 0 || factor > max_plain_factor || r4 <= 0 || r5 <= 0 || !all_non_negative(list, 6))
        return false;
    uint64_t p[6];
    uint64_t w = 0;
    carried_products<5>(list, factor, r4, r5, p, w);
    if (w != 0) note_figures(w);
    for (int k = 0; k < 6; ++k) list[k] = static_cast<int32_t>(p[k]);  // place 0 wraps as bcd2l
    return true;
}

// The long division with the divisor as a type: Divide::by(x) is x / d.
// The calendar's divisors (135 sixtieths to a step of the sun and of the
// slow correction, 60 to a fast step) get a constant divisor.  With Track
// the widths are gathered; without, the steps are the same, unbranched.
template <class Divide, bool Track>
inline uint64_t long_division(uint64_t (&p)[6], uint64_t d, const uint64_t (&next_radix)[5]) {
    uint64_t w = 0;
    if constexpr (Track) {
        for (uint64_t x : p) w = widest_of(w, x);
    }
#pragma GCC unroll 5
    for (int k = 0; k < 5; ++k) {
        const uint64_t x = p[k];
        if constexpr (Track) {
            if (x == 0) continue;
        }
        const uint64_t q = Divide::by(x, d);
        const uint64_t carry = (x - q * d) * next_radix[k];
        if constexpr (Track) w = widest_of(w, widest_of(d, widest_of(q * d, carry)));
        p[k] = q;
        p[k + 1] += carry;
    }
    if constexpr (Track) {
        if (p[5] != 0) w = widest_of(w, d);
    }
    p[5] = Divide::by(p[5], d);
    return w;
}

template <class Divide>
inline void div6_plain_with(List6& list, uint64_t d, uint64_t r4, uint64_t r5) {
    uint64_t p[6];
    uint64_t top = 0;
#pragma GCC unroll 6
    for (int k = 0; k < 6; ++k) {
        p[k] = static_cast<uint64_t>(list[k]);
        top |= p[k];
    }
    const uint64_t next_radix[5] = {60, 60, 6, r4, r5};
    // Every value of the division (a place with the carry it takes, a
    // quotient times d, a remainder times its radix) stays below the widest
    // place plus d times the widest radix, and the widest place is at most
    // the places' bitwise or.  While that bound cannot widen highest_figure
    // the widths need not be gathered.
    const uint64_t radix = widest_of(60, widest_of(r4, r5));
    if (!could_note(top + d * radix)) {
        long_division<Divide, false>(p, d, next_radix);
    } else {
        const uint64_t w = long_division<Divide, true>(p, d, next_radix);
        if (w != 0) note_figures(w);
    }
#pragma GCC unroll 6
    for (int k = 0; k < 6; ++k) list[k] = static_cast<int32_t>(p[k]);
}

template <uint64_t D>
struct DivideBy {
    static uint64_t by(uint64_t x, uint64_t) { return x / D; }
};

struct DivideByAny {
    static uint64_t by(uint64_t x, uint64_t d) {
        return x <= UINT32_MAX ? static_cast<uint32_t>(x) / static_cast<uint32_t>(d) : x / d;
    }
};

inline bool div6_plain(List6& list, int32_t divisor, int32_t r4, int32_t r5) {
    constexpr int32_t max_operand = 1 << 20;  // keeps every value below 2^52
    if (divisor <= 0 || divisor > max_operand || r4 <= 0 || r4 > max_operand || r5 <= 0 ||
        r5 > max_operand || !all_non_negative(list, 6))
        return false;
    const auto d = static_cast<uint64_t>(divisor);
    const auto q4 = static_cast<uint64_t>(r4);
    const auto q5 = static_cast<uint64_t>(r5);
    switch (divisor) {
        case 135:
            div6_plain_with<DivideBy<135>>(list, d, q4, q5);
            break;
        case 60:
            div6_plain_with<DivideBy<60>>(list, d, q4, q5);
            break;
        default:
            div6_plain_with<DivideByAny>(list, d, q4, q5);
            break;
    }
    return true;
}

}  // namespace list_carries

// Any list, factor or divisor the usual case does not take.
void mul_g6_general(List6& list, int32_t factor, int32_t r4, int32_t r5);
void div_g6_general(List6& list, int32_t divisor, int32_t r4, int32_t r5);

inline void mul_g6(List6& list, int32_t factor, int32_t r4, int32_t r5) {
    if (!list_carries::mul6_plain(list, factor, r4, r5)) mul_g6_general(list, factor, r4, r5);
}

inline void div_g6(List6& list, int32_t divisor, int32_t r4, int32_t r5) {
    if (!list_carries::div6_plain(list, divisor, r4, r5)) div_g6_general(list, divisor, r4, r5);
}

inline void clear_gen(List5& list) {
    for (int k = 0; k < 5; ++k) list[k] = 0;
}
