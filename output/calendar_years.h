// SPDX-License-Identifier: MIT
// The calendar files of a range of Tibetan years, computed on worker
// threads and put in place in year order.
//
// Each worker computes whole years, each in a calculation context of its
// own (a copy of the caller's run state and its width statistic to start
// from, a receiver
// that records the messages), into an unnamed or temporary file of its
// own.  The calling thread takes the years in order: for each it calls the
// hooks and replays the year's messages and key waits to its own receiver,
// in the order one thread would have met them, and only then puts the
// file in place.  So the caller sees exactly what a single-thread run
// shows, and a run that fails (a full disk) or is ended by a signal leaves
// whole files of the first years and nothing else, as a single thread
// does.  Afterwards the caller's state and context are what a single
// thread leaves: the state as the last year written left it, the width
// statistic the widest any year used.  Signals go to the calling thread, not the workers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "output/calendar_file.h"

namespace tsurphu::output {

struct CalendarYearHooks {
    // Called before year y is shown or put in place (may be empty).
    std::function<void(int32_t y)> before_year;
    // Each month heading, as write_calendar_year gives them (may be empty).
    HeadingSink on_heading;
};

struct CalendarYearsResult {
    WriteResult result = WriteResult::ok;
    int32_t year = 0;  // the year that failed, when result is not ok
    int err = 0;       // the system's error number of the failure (0 if none)
};

// Writes ts_Y.txt for Y = from..to (from <= to) in `dir`, as
// write_calendar_year does year after year, stopping at the first year
// that fails.  `workers` threads compute (worker_count() by default);
// with 1, or a single year, the calling thread computes them itself.
CalendarYearsResult write_calendar_years(RunState& s, int32_t from, int32_t to,
                                         const std::string& dir, const CalendarYearHooks& hooks,
                                         int workers);

}  // namespace tsurphu::output
