// SPDX-License-Identifier: MIT
// Month count, intercalation and the moon's anomaly at the start of a month.
#pragma once

#include <cstdint>

// zla_dag = month count since the epoch month and intercalation index 0..64
// for a Tibetan year and month number; 0;0 before the epoch month.
void calc_zla_dag(int32_t year, int32_t month);
// Doubled months: an index of 0 or 1 makes the month number appear twice,
// the intercalary month first (month count - 1, cor_month negative,
// leap_pending 1), then the regular one.  Writes zla_dag[0], leap_pending,
// cor_month.
void adjust_month();
// ril_cha for month count n: [0] steps 0..27, [1] 126ths 0..125.
void calc_ril_cha(int32_t n);
