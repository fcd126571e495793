// SPDX-License-Identifier: MIT
// Month count, intercalation and the moon's anomaly at the start of a month.
#pragma once

#include <array>
#include <cstdint>

#include "engine/epoch.h"

namespace tsurphu::core {

// The intercalation rule, the one home of it.  Month b (months since
// month 3 of the epoch year, any sign) has the regular month count
// b + floor((2b + zla_dag_add) / 65) and the intercalation index
// (2b + zla_dag_add) mod 65.  Formed in 64 bits.
struct Intercalation {
    int64_t count;  // month count of the regular month
    int32_t index;  // 0..64
};
Intercalation intercalation(const Epoch& epoch, int64_t b);

// An index of 0 or 1 doubles the month number: the intercalary month comes
// first (count - 1), then the regular, delayed one (count).
constexpr bool doubles_month(int32_t index) {
    return index == 0 || index == 1;
}

// zla_dag = [0] month count since the epoch month and [1] intercalation
// index 0..64 for a Tibetan year and month number; 0;0 before the epoch
// month.  Counts are narrowed modulo 2^32, so a wild year gives some count.
std::array<int32_t, 2> month_count_of(const Epoch& epoch, int32_t year, int32_t month);

// Where a month step stands after the doubled-month rule: the month count,
// the intercalary half pending or not, and the month number, negative for
// an intercalary month.
struct MonthTurn {
    int32_t count;
    int32_t leap_pending;
    int32_t cor_month;
};
// Given the month count and index of month number `month` and whether its
// intercalary half was taken last (leap_pending 1), returns the next turn:
// a doubled month gives its intercalary half first (count - 1,
// leap_pending 1, cor_month -month), then its regular half (count + 1
// again, leap_pending 0); month 0 of a month that is not doubled is shown
// as 12.
MonthTurn adjust_month(int32_t count, int32_t index, int32_t leap_pending, int32_t month);

// The moon's anomaly for month count n: [0] steps 0..27, [1] 126ths 0..125.
std::array<int32_t, 2> anomaly_at(const Epoch& epoch, int32_t n);

}  // namespace tsurphu::core
