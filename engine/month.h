// SPDX-License-Identifier: MIT
// Lunation, intercalation and the moon's anomaly at the start of a month.
#pragma once

#include <array>
#include <cstdint>

#include "engine/epoch.h"

namespace tsurphu::core {

// The intercalation rule, the one home of it.  Month b (months since
// month 3 of the epoch year, any sign) is lunation
// b + floor((2b + zla_dag_add) / 65), its delayed half when it is doubled,
// with the intercalation index (2b + zla_dag_add) mod 65.  Formed in 64
// bits.
struct Intercalation {
    int64_t lunation;  // of the month (its delayed half when doubled)
    int32_t index;     // 0..64
};
// Given b with |b| below 2^61 (so that 2b + zla_dag_add fits in 64 bits),
// returns its lunation and index.  No check: the callers pass far less, the
// months of a 32-bit year (lunation_of, |b| below 2^36) or of the
// library's range (lib/tsurphu_months.cpp, b 10..97773 and a few months
// either side).
Intercalation intercalation(const Epoch& epoch, int64_t b);

// An index of 0 or 1 doubles the month number: the intercalary month comes
// first (lunation - 1), then the delayed one (lunation).
constexpr bool doubles_month(int32_t index) {
    return index == 0 || index == 1;
}

// zla_dag: given any Tibetan year and month number (the dialogues pass
// years 1852..9999 and months 0..13, month 0 standing for month 12 of the
// year before and 13 for month 1 of the next), returns [0] the lunation
// since the epoch month and [1] the intercalation index 0..64; 0;0 for a
// month before the epoch month (b < 0).  No check and no overflow: the
// lunation is formed in 64 bits and narrowed modulo 2^32, so a year far
// outside the calendar gives some lunation in int32_t, with index still
// 0..64.
std::array<int32_t, 2> lunation_of(const Epoch& epoch, int32_t year, int32_t month);

// Where a month step stands after the doubled-month rule: the lunation,
// the intercalary half pending or not, and the month number, negative for
// an intercalary month.
struct MonthTurn {
    int32_t lunation;
    int32_t leap_pending;
    int32_t cor_month;
};
// Given the lunation and index 0..64 of month number `month` (as
// lunation_of gives them) and whether its intercalary half was taken
// last (leap_pending 0 or 1), returns the next turn: a doubled month gives
// its intercalary half first (lunation - 1, leap_pending 1, cor_month
// -month), then its delayed half (lunation + 1 again, leap_pending 0); month
// 0 of a month that is not doubled is shown as 12.  No check: any lunation, index
// and month give a turn, the sums taken modulo 2^32 (INT32_MIN - 1 wraps
// to INT32_MAX), and a leap_pending other than 0 is taken as 1 (and kept as it is
// for a month that is not doubled).
MonthTurn adjust_month(int32_t lunation, int32_t index, int32_t leap_pending, int32_t month);

// Given any lunation n, returns the moon's anomaly at its start: [0]
// steps 0..27, [1] 126ths 0..125.  Total: formed in 64 bits, a lunation
// before the epoch (n < 0) takes the residues and the rounded-down carry.
std::array<int32_t, 2> anomaly_at(const Epoch& epoch, int32_t n);

}  // namespace tsurphu::core
