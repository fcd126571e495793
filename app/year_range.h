// SPDX-License-Identifier: MIT
// The year dialogue and the file-failure messages shared by the calendar
// writer and the New Year list.
#pragma once

#include <cstdint>

#include "output/run_state.h"

namespace tsurphu::app {

inline constexpr int32_t first_supported_year = 1853;
inline constexpr int32_t last_supported_year = 9999;

// Prompts for the starting year (into tib_year) and the finish year.  A
// finish year that cannot be read counts as 0.  Returns false, with nothing
// more written, at end of input; returns false after the range message
// when the starting year lies outside 1853..9999 or the finish year above
// 9999.
bool read_year_range(output::RunState& s, int32_t& finish);

// "Error opening target file!" and a wait for one key.
void report_open_failure();
// "Error writing target file!" and a wait for one key.
void report_write_failure();

}  // namespace tsurphu::app
