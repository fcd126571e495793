// SPDX-License-Identifier: MIT
// Menu items 2 and 5: the year dialogue, then the calendar files or the
// New Year list, with the headings and progress lines on the console.
#pragma once

#include "output/run_state.h"

namespace tsurphu::app {

// Menu item 2: one calendar file ts_NNNN.txt per Tibetan year of a range.
void print_calendar(output::RunState& s);
// Menu item 5: years.dat, the New Year list.
void calc_new_years(output::RunState& s);

}  // namespace tsurphu::app
