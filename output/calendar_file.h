// SPDX-License-Identifier: MIT
// The calendar writer: one file ts_NNNN.txt per Tibetan year, each month
// under its heading, followed by its daily entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "output/run_state.h"

namespace tsurphu::output {

enum class WriteResult { ok, open_failed, write_failed };

// Called with each month heading as it is written (the menu shows them).
using HeadingSink = std::function<void(std::string_view heading)>;

// Writes the file of Tibetan year y, ts_Y.txt, in folder `dir` ("" for the
// working folder), through calendar_out() (output/run_files.h).  The file is written under a
// temporary name and renamed into place only when complete: on failure an earlier file of that name
// is left as it was.  The planet and Rahu lines of days 15 and 30 are written with the entries.
// Leaves tib_year, tib_month and the calculation state as the last month left them.
WriteResult write_calendar_year(RunState& s, int32_t y, const std::string& dir,
                                const HeadingSink& on_heading);

// The steps of write_calendar_year but the last: the file of year y is
// written whole into calendar_out() and left open, not yet in place, for
// the caller to commit() (a parallel run puts its years in place in year
// order).  On failure nothing of it is left.
WriteResult write_calendar_year_text(RunState& s, int32_t y, const std::string& dir,
                                     const HeadingSink& on_heading);
// The first step of either: the state set to month 1 of year y, as a
// year whose file cannot be made leaves it.
void begin_calendar_year(RunState& s, int32_t y);

// The file name of year y in `dir`: "ts_Y.txt", or "dir/ts_Y.txt".
std::string calendar_file_path(const std::string& dir, int32_t y);
// `name` in folder `dir` ("" for the working folder).
std::string path_in_folder(const std::string& dir, std::string_view name);

}  // namespace tsurphu::output
