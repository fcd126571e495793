// SPDX-License-Identifier: MIT
// Decimal big numbers on their packed magnitude.
//
// Each operation unpacks its operands into a sign and a 64-bit magnitude
// (19 decimal digits always fit), computes, and packs the result back into
// the 20-byte layout.  The digit loops of the calendar's definition are
// reproduced exactly where they differ from plain arithmetic: sums and
// products keep only 19 digits, bcd2l wraps modulo 2^32, and every
// conversion and product lowers highest_figure as the loops would.
#include "arith/bcd.h"

#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "arith/magnitude.h"

namespace tsurphu::core {

namespace {

using magnitude::bcd_modulus;
using magnitude::pow10;

struct Signed {
    int sign;      // -1, 0, +1
    uint64_t mag;  // below 10^19 for every value the operations make
};

int sign_of(const BcdNumber& a) {
    const auto s = static_cast<int8_t>(a.b[0]);
    return (s > 0) - (s < 0);
}

// The digits of positions first..last read as one number (unsigned: wraps,
// defined, for bytes that are not digits).
inline uint64_t read_digits(const BcdNumber& a, int first, int last) {
    uint64_t v = 0;
    for (int k = first; k <= last; ++k) v = v * 10 + a.b[k];
    return v;
}

uint64_t magnitude_of(const BcdNumber& a) {
    // Three independent runs of digits: positions 1, 2..10 and 11..19.
    return read_digits(a, 1, 1) * magnitude::pow10[18] +
           read_digits(a, 2, 10) * magnitude::pow10[9] + read_digits(a, 11, 19);
}

Signed unpack(const BcdNumber& a) {
    const int s = sign_of(a);
    return {s, s == 0 ? 0 : magnitude_of(a)};
}

// Nine digits of v (below 10^9) into positions last-8..last, two at a time.
inline void write_nine(BcdNumber& r, int last, uint32_t v) {
    for (int k = last; k > last - 8; k -= 2) {
        const uint32_t pair = v % 100;
        v /= 100;
        r.b[k] = static_cast<uint8_t>(pair % 10);
        r.b[k - 1] = static_cast<uint8_t>(pair / 10);
    }
    r.b[last - 8] = static_cast<uint8_t>(v);
}

// Zero is always all 20 bytes 0.
void pack(BcdNumber& r, int sign, uint64_t mag) {
    mag %= bcd_modulus;
    if (mag == 0 || sign == 0) {
        r.b.fill(0);
        return;
    }
    r.b[0] = sign > 0 ? bcd_positive : bcd_negative;
    constexpr uint64_t nine = magnitude::pow10[9];
    write_nine(r, 19, static_cast<uint32_t>(mag % nine));
    mag /= nine;
    write_nine(r, 10, static_cast<uint32_t>(mag % nine));
    r.b[1] = static_cast<uint8_t>(mag / nine);
}

// a + b for signed magnitudes, with the sum of magnitudes kept to 19 digits
// (a carry out of position 1 is lost).
Signed add_signed(Signed a, Signed b) {
    if (a.sign == 0) return b;
    if (b.sign == 0) return a;
    if (a.sign == b.sign) return {a.sign, (a.mag + b.mag) % bcd_modulus};
    if (a.mag == b.mag) return {0, 0};
    if (a.mag > b.mag) return {a.sign, a.mag - b.mag};
    return {b.sign, b.mag - a.mag};
}

}  // namespace

void l2bcd(BcdNumber& result, int32_t v) {
    result.b.fill(0);
    if (v == 0) return;
    const uint64_t mag = magnitude::abs_u64(v);
    pack(result, v < 0 ? -1 : 1, mag);
    note_figures(mag);
    // A digit at position 1 would mean a value of 19 figures.
    if (magnitude::figures(mag) >= bcd_digits) {
        diag_write("OVERFLOW IN L2BCD\n");
        diag_wait_key();
    }
}

int32_t bcd2l(const BcdNumber& a) {
    // value = value x 10 + digit over 19 positions, in 32 bits: the low 32
    // bits of the magnitude.
    const auto low = static_cast<uint32_t>(magnitude_of(a));
    return static_cast<int32_t>(sign_of(a) < 0 ? 0u - low : low);
}

void bcd_add(BcdNumber& result, const BcdNumber& a, const BcdNumber& b) {
    const Signed s = add_signed(unpack(a), unpack(b));
    pack(result, s.sign, s.mag);
}

namespace {

// x x n keeping 19 digits, noting the product's width as bcd_mul does (a
// zero operand makes no product).
Signed multiply(Signed x, int32_t n) {
    if (x.sign == 0 || n == 0) return {0, 0};
    const uint64_t m = magnitude::abs_u64(n);
    uint64_t product;
    if (__builtin_mul_overflow(x.mag, m, &product))
        product = static_cast<uint64_t>(static_cast<unsigned __int128>(x.mag) * m % bcd_modulus);
    else
        product %= bcd_modulus;
    if (product != 0) note_figures(product);
    return {n < 0 ? -x.sign : x.sign, product};
}

// d / n truncated toward zero, as bcd_div's long division gives it: the
// divisor is converted first (a zero dividend stops before that), and a
// divisor wider than the dividend gives zero.
Signed divide(Signed d, int32_t n) {
    if (d.sign == 0) return {0, 0};
    const uint64_t m = magnitude::abs_u64(n);
    note_figures(m);  // l2bcd of the divisor (zero notes nothing)
    if (m == 0 || m > d.mag) return {0, 0};
    // Long division starts with its first quotient digit at position
    // j = s + c - 1, s the first non-zero position from 2 on and c the
    // divisor's figures.  Only a dividend with a digit at position 1 (beyond
    // the limits) can push j past 19.
    const uint64_t below_top = d.mag % pow10[18];
    const int s = below_top == 0 ? 20 : 20 - magnitude::figures(below_top);
    if (s + magnitude::figures(m) - 1 > bcd_digits) {
        diag_write("STRTDIG OVERFLOW\n");
        diag_wait_key();
        return {0, 0};  // the division stops with no digit written
    }
    return {n < 0 ? -d.sign : d.sign, d.mag / m};
}

Signed negated(Signed x) {
    return {-x.sign, x.mag};
}

}  // namespace

void bcd_mul(BcdNumber& result, const BcdNumber& a, int32_t n) {
    const Signed p = multiply(unpack(a), n);
    pack(result, p.sign, p.mag);
}

void bcd_div(BcdNumber& result, const BcdNumber& a, int32_t n) {
    const Signed q = divide(unpack(a), n);
    pack(result, q.sign, q.mag);
}

// a - (a / n) x n: the division, the product and the difference, each with
// its effect on highest_figure.
void bcd_mod(BcdNumber& result, const BcdNumber& a, int32_t n) {
    const Signed x = unpack(a);
    const Signed r = add_signed(x, negated(multiply(divide(x, n), n)));
    pack(result, r.sign, r.mag);
}

}  // namespace tsurphu::core
