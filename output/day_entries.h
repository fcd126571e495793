// SPDX-License-Identifier: MIT
// The thirty daily entries under one month heading of a calendar file.
#pragma once

#include <cstdint>

#include "output/run_state.h"

namespace tsurphu::output {

// m: month number 1..12 without the intercalary sign; delayed: the second
// month, the delayed one, of a doubled month.  The month must be prepared in `r`
// and the calendar file open.  Leaves `r` describing lunar day 30, with the
// planets and Rahu of that day.
void write_day_entries(RunState& r, int32_t m, bool delayed);

}  // namespace tsurphu::output
