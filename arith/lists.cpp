// SPDX-License-Identifier: MIT
// Mixed-radix position lists.
//
// Additions and subtractions work place by place in 64-bit sums (so no
// place sum can overflow) and keep the sign of a truncated remainder, as
// the calendar's carry rules ask.
//
// Products and quotients carry from place to place through decimal big
// numbers.  Their sequence of conversions, products, divisions and
// remainders is written once, as a template over a number type:
//  - Fast: 64-bit integers.  Exact as long as every value stays below
//    10^18, which is what the big numbers' limits promise; it notes each
//    value's width in highest_figure just as the digit loops do.  If a value
//    would leave that range the attempt is abandoned before anything is
//    written.  When the operands show beforehand that no value can leave
//    the range or widen highest_figure (the calendar's usual case), the
//    same sequence runs unwatched, on plain 64-bit arithmetic.
//  - Big: the big numbers themselves, used when the fast attempt is
//    abandoned (far outside the calendar's range), so that every input gets
//    exactly the big numbers' behaviour.
#include "arith/lists.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstdint>
#include <utility>

#include "arith/bcd.h"
#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "arith/magnitude.h"

namespace tsurphu::core {

namespace {

using magnitude::abs_u64;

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

// ---- number types for the carry sequences --------------------------------

// 64-bit place numbers.
//
// Watched (Watch = true, any operands): `overflow` is set as soon as a value
// would need the big numbers' 19-digit behaviour.  The widths of the values
// the big numbers would have converted or produced are gathered in
// `widest` and noted in highest_figure once, at the end (a running minimum
// does not depend on the order of its updates).
//
// Unwatched (Watch = false): plain arithmetic, for operands whose every
// value is known beforehand to stay below 10^18 and to be too narrow to
// move highest_figure, with no zero divisor (see quiet() below).  It gives
// the same values as the watched form and has nothing to note.
template <bool Watch>
struct Fast {
    using Num = int64_t;
    static constexpr uint64_t limit = magnitude::pow10[18];
    bool overflow = false;
    uint64_t widest = 0;

    void note(uint64_t mag) {
        if constexpr (Watch) widest = mag > widest ? mag : widest;
    }
    Num from_int(int32_t v) {
        note(abs_u64(v));
        return v;
    }
    int32_t to_int(Num x) { return static_cast<int32_t>(static_cast<uint32_t>(x)); }
    Num mul(Num x, int32_t n) {
        if constexpr (!Watch) return x * n;
        int64_t p;
        if (__builtin_mul_overflow(x, static_cast<int64_t>(n), &p) || abs_u64(p) >= limit) {
            overflow = true;
            return 0;
        }
        note(abs_u64(p));  // zero when x or n is zero: no product is formed then
        return p;
    }
    Num div(Num x, int32_t n) {
        if constexpr (Watch) {
            if (x == 0) return 0;
            if (n == 0) {
                overflow = true;  // the big numbers decide what a zero divisor gives
                return 0;
            }
            note(abs_u64(n));  // the divisor converted to a big number
        }
        return div_by<int64_t>(x, n);  // truncation toward zero, as bcd_div
    }
    Num mod(Num x, int32_t n) {
        const Num qn = div(x, n) * n;  // |qn| <= |x|: exact, and zero when q is
        note(abs_u64(qn));
        return x - qn;
    }
    Num add(Num x, Num y) {
        const Num s = x + y;  // both below 10^18: no overflow
        if constexpr (Watch) {
            if (abs_u64(s) >= limit) overflow = true;
        }
        return s;
    }
    bool done() {
        if constexpr (Watch) {
            if (widest != 0) note_figures(widest);
        }
        return !overflow;
    }
};

// The big numbers themselves.
struct Big {
    using Num = BcdNumber;
    bool overflow = false;  // never set
    bool done() { return true; }

    Num from_int(int32_t v) {
        Num r;
        l2bcd(r, v);
        return r;
    }
    int32_t to_int(const Num& x) { return bcd2l(x); }
    Num mul(const Num& x, int32_t n) {
        Num r;
        bcd_mul(r, x, n);
        return r;
    }
    Num div(const Num& x, int32_t n) {
        Num r;
        bcd_div(r, x, n);
        return r;
    }
    Num mod(const Num& x, int32_t n) {
        Num r;
        bcd_mod(r, x, n);
        return r;
    }
    Num add(const Num& x, const Num& y) {
        Num r;
        bcd_add(r, x, y);
        return r;
    }
};

// ---- the carry sequences ---------------------------------------------------
//
// The carry loops are unrolled, so that with 64-bit numbers the radices 60,
// 60 and 6 are divisions by constants.

// source x factor over places 0..4 (factor >= 0), place 0 reduced mod m.
template <class A>
bool mul5(A&& a, List5& result, const List5& source, int32_t factor, int32_t m, int32_t r4) {
    typename A::Num p[5];
    for (int k = 0; k < 5; ++k) p[k] = a.from_int(source[k]);
    for (int k = 0; k < 5; ++k) p[k] = a.mul(p[k], factor);
    const int32_t radix[5] = {0, 60, 60, 6, r4};
#pragma GCC unroll 5
    for (int k = 4; k >= 1; --k) {
        const auto carry = a.div(p[k], radix[k]);
        p[k] = a.mod(p[k], radix[k]);
        p[k - 1] = a.add(p[k - 1], carry);
    }
    p[0] = a.mod(p[0], m);
    if (!a.done()) return false;
    for (int k = 0; k < 5; ++k) result[k] = a.to_int(p[k]);
    return true;
}

// list x factor over places 0..5, place 0 not reduced.
template <class A>
bool mul6(A&& a, List6& list, int32_t factor, int32_t r4, int32_t r5) {
    typename A::Num p[6];
    for (int k = 0; k < 6; ++k) p[k] = a.from_int(list[k]);
    for (int k = 0; k < 6; ++k) p[k] = a.mul(p[k], factor);
    const int32_t radix[6] = {0, 60, 60, 6, r4, r5};
#pragma GCC unroll 6
    for (int k = 5; k >= 1; --k) {
        const auto carry = a.div(p[k], radix[k]);
        p[k] = a.mod(p[k], radix[k]);
        p[k - 1] = a.add(p[k - 1], carry);
    }
    if (!a.done()) return false;
    for (int k = 0; k < 6; ++k) list[k] = a.to_int(p[k]);
    return true;
}

// Long division of places 0..5, the remainder of each place carried down.
template <class A>
bool div6(A&& a, List6& list, int32_t divisor, int32_t r4, int32_t r5) {
    typename A::Num p[6];
    for (int k = 0; k < 6; ++k) p[k] = a.from_int(list[k]);
    const int32_t next_radix[5] = {60, 60, 6, r4, r5};
#pragma GCC unroll 5
    for (int k = 0; k < 5; ++k) {
        auto carry = a.mod(p[k], divisor);
        p[k] = a.div(p[k], divisor);
        carry = a.mul(carry, next_radix[k]);
        p[k + 1] = a.add(p[k + 1], carry);
    }
    p[5] = a.div(p[5], divisor);
    if (!a.done()) return false;
    for (int k = 0; k < 6; ++k) list[k] = a.to_int(p[k]);
    return true;
}

// ---- when the sequences need no watching ----------------------------------
//
// Bounds on every value a sequence converts, multiplies or forms, from its
// operands.  Each carry or remainder is at most the value it comes from, so
// a product's places grow by at most one product per place carried into
// them; a quotient's places by at most divisor x radix.  While the bound
// is below 10^18 and too narrow for highest_figure, the unwatched numbers
// give the sequence's result.

uint64_t widest_place(const List& l, int places) {
    uint64_t w = 0;
    for (int k = 0; k < places; ++k) w = std::max(w, abs_u64(l[k]));
    return w;
}

bool quiet(uint64_t widest) {
    return widest < Fast<true>::limit && !could_note(widest);
}

// source x factor over `places` places, carried with the divisors 60, 6,
// r4 and r5 (and m).  A zero divisor is left to the watched numbers.
bool quiet_product(const List& source, int places, int32_t factor, int32_t r4, int32_t r5,
                   int32_t m) {
    if (r4 == 0 || r5 == 0 || m == 0) return false;
    const uint64_t s = widest_place(source, places);
    const uint64_t sf = s * abs_u64(factor);  // below 2^62
    if (sf >= Fast<true>::limit / static_cast<uint64_t>(places)) return false;
    const uint64_t divisor = std::max({uint64_t{60}, abs_u64(r4), abs_u64(r5), abs_u64(m)});
    return quiet(std::max({sf * static_cast<uint64_t>(places), s, divisor}));
}

bool quiet_quotient(const List6& list, int32_t divisor, int32_t r4, int32_t r5) {
    if (divisor == 0) return false;
    const uint64_t radix = std::max({uint64_t{60}, abs_u64(r4), abs_u64(r5)});
    return quiet(widest_place(list, 6) + abs_u64(divisor) * radix);  // below 2^63
}

// A carry sequence run on the number type its operands need: unwatched when
// they are quiet, else watched, and on the big numbers themselves when the
// watched attempt is abandoned.
template <class Sequence>
void carried(bool quiet, Sequence&& sequence) {
    if (quiet)
        sequence(Fast<false>{});
    else if (!sequence(Fast<true>{}))
        sequence(Big{});
}

}  // namespace

namespace list_sums {

Split split_wide(int64_t s, int32_t radix) {
    if (radix == 0) return {s, 0};
    if (s >= 0 && radix > 0) {  // a value spread over its places: constant radices
        const auto q = static_cast<int64_t>(div_by<uint64_t>(static_cast<uint64_t>(s), radix));
        return {s - q * radix, q};
    }
    return {s % radix, s / radix};
}

void report_add_gen(int32_t a2_4, int32_t a3_4) {
    diag_printf("\n\nERROR IN ADD_GEN:\nA2[4] = %d\nA3[4] = %d\n\n", a2_4, a3_4);
}

void report_add_g6(const Places& a2, const Places& a3) {
    diag_printf(
        "\n\nERROR IN ADD_G6:\nList A2: %d;%d,%d,%d,%d,%d\nList A3: %d;%d,%d,%d,%d,%d\n"
        "A2[5] = %d\nA3[5] = %d\n\n",
        a2[0], a2[1], a2[2], a2[3], a2[4], a2[5], a3[0], a3[1], a3[2], a3[3], a3[4], a3[5], a2[5],
        a3[5]);
}

}  // namespace list_sums

void mul_gen(List5& result, const List5& source, int32_t factor, int32_t m, int32_t r4) {
    assert(factor != INT32_MIN);
    if (factor < 0) {
        // The complement within the cycle: 0 - (source x |factor|).
        mul_gen(result, source, factor == INT32_MIN ? INT32_MAX : -factor, m, r4);
        const List5 zero{};
        sub_gen(result, zero, result, m, r4);
        return;
    }
    carried(quiet_product(source, 5, factor, r4, 1, m),
            [&](auto a) { return mul5(std::move(a), result, source, factor, m, r4); });
}

void mul_g6(List6& list, int32_t factor, int32_t r4, int32_t r5) {
    carried(quiet_product(list, 6, factor, r4, r5, 1),
            [&](auto a) { return mul6(std::move(a), list, factor, r4, r5); });
}

void div_g6(List6& list, int32_t divisor, int32_t r4, int32_t r5) {
    carried(quiet_quotient(list, divisor, r4, r5),
            [&](auto a) { return div6(std::move(a), list, divisor, r4, r5); });
}

double list_degrees(const List6& list, int32_t r4, int32_t r5) {
    const double x = ((double{1} * list[0] * 60 + list[1]) * 60 + list[2]) * 6 + list[3];
    const double n = (x * r4 + list[4]) * r5 + list[5];
    return n * 360 / (583200.0 * r4 * r5);
}

}  // namespace tsurphu::core
