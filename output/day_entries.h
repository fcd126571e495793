// SPDX-License-Identifier: MIT
// The thirty daily entries under one month heading of a calendar file.
#pragma once

#include <array>
#include <cstdint>

#include "arith/lists.h"
#include "engine/true_day.h"

// m: month number 1..12 without the intercalary sign; delayed: the second
// (regular) month of a doubled month.  The month must be prepared and
// out_file open.
void write_day_entries(int32_t m, bool delayed);

// Test hook: with `on` false every month takes the literal route (lunar
// days d, d - 1 and d computed afresh for each entry) instead of computing
// each lunar day once.  Both give the same bytes and state.
void set_day_reuse(bool on);

// One civil day of an entry as values: its Julian day number and weekday
// (0 = Saturday), and the mansion, yoga and karana indices of that day.
struct EntryDay {
    int32_t julian_day = 0;
    int32_t weekday_index = 0;
    int32_t mansion = 0;  // 0..26, into mansion_names
    int32_t yoga = 0;     // 0..26, into yoga_names
    int32_t karana = 0;   // 0..10, into karana_names
};

// What the entry of one lunar day says.  Omitted: the lunar day ends on the
// civil day of the lunar day before (own.julian_day), and has no civil day
// of its own.  Doubled: it spans `first` and then `own`.  Otherwise it
// names `own`, the civil day on which it ends.
struct EntryValues {
    bool omitted = false;
    bool doubled = false;
    EntryDay first;
    EntryDay own;
};

// The entries of lunar days 1..30 of the prepared month at [1..30], as the
// calendar file would write them; [0].own.julian_day is the civil day on
// which the lunar day before day 1 ends.  Messages the engine raises go to
// the calling thread's diagnostic sink.  Leaves the lunar-day values of
// the state as the last day computed left them.
void month_entry_values(std::array<EntryValues, 31>& out);

// Where one lunar day ends, as its entry reads it: the true sun and the
// true weekday at its end, and the civil day (Julian day number).
struct LunarDayEnd {
    List5 nyi_dag{}, gza_dag{};
    int32_t julian_day = 0;
};

// Lunar day d (1..30) of the month whose means are `month` (prepared in
// the state), as month_entry_values computes it; leaves the lunar-day
// values of the state as that computation leaves them.
LunarDayEnd lunar_day_end(const MonthMeans& month, int32_t d);

// The entry of lunar day d (1..30) that ends at `day`, the lunar day
// before ending at `before` (for day 1: day 30 of the month before), as
// month_entry_values gives it at [d].
EntryValues entry_values(int32_t d, const LunarDayEnd& day, const LunarDayEnd& before);
