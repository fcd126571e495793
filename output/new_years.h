// SPDX-License-Identifier: MIT
// The New Year list: years.dat, one line per Tibetan year with the civil
// day of lunar day 1 of its first month.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "output/calendar_file.h"

namespace tsurphu::output {

// Called for every month the list visits, with its month and year (the
// menu shows them as progress lines).
using MonthProgress = std::function<void(int32_t month, int32_t year)>;

// Writes `path` with one line for each Tibetan year from `first` to the
// year before `finish`, and at least for `first`; the file is written whole
// or not at all.  Leaves the calculation state as the last visited month
// left it.
WriteResult write_new_year_list(RunState& s, int32_t first, int32_t finish, const std::string& path,
                                const MonthProgress& on_month);

}  // namespace tsurphu::output
