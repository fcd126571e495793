// SPDX-License-Identifier: MIT
// Rahu's head at the 15th and 30th lunar day of a month.
#pragma once

#include <cstdint>

// The place of month count `month` in Rahu's cycle of 230 months, 0..229.
int32_t rahu_cycle_month(int32_t month);
// Sets rahu_gdong_15 and rahu_gdong_30 (five places) for month count
// `month`.
void calc_rahu(int32_t month);
