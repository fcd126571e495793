// SPDX-License-Identifier: MIT
// Decimal big numbers.
//
// A BcdNumber is 20 bytes: byte 0 the sign (1 positive, 0xFF negative,
// 0 zero), bytes 1..19 one decimal digit each, most significant first
// (byte 1 weighs 10^18, byte 19 the units).  Zero is all 20 bytes 0.
//
// l2bcd and bcd_mul note the widths of the values they write in
// `highest_figure` (arith/figures.h).
//
// The byte layout and the operations are kept as the calendar defines them;
// internally each operation works on the packed magnitude, which gives the
// same digits, the same sign byte and the same moves of highest_figure as
// the position-by-position loops.
#pragma once

#include <array>
#include <cstdint>

namespace tsurphu::core {

struct BcdNumber {
    std::array<uint8_t, 20> b{};  // [0] sign, [1..19] digits
    friend bool operator==(const BcdNumber&, const BcdNumber&) = default;
};

inline constexpr int bcd_digits = 19;
inline constexpr uint8_t bcd_positive = 1;
inline constexpr uint8_t bcd_negative = 0xFF;

void l2bcd(BcdNumber& result, int32_t v);
int32_t bcd2l(const BcdNumber& a);
void bcd_add(BcdNumber& result, const BcdNumber& a, const BcdNumber& b);
void bcd_mul(BcdNumber& result, const BcdNumber& a, int32_t n);
void bcd_div(BcdNumber& result, const BcdNumber& a, int32_t n);
void bcd_mod(BcdNumber& result, const BcdNumber& a, int32_t n);

}  // namespace tsurphu::core
