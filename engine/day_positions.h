// SPDX-License-Identifier: MIT
// The day's positions: the moon, yoga and karana of each civil day of a
// lunar day's entry, and the entries of one month as values.
//
// Each entry compares the civil day on which lunar day d ends with that of
// the lunar day before: d - 1, or for day 1 the last lunar day of the month
// before (day_before_month: day 30 of the lunation one less, computed
// with that month's own mean values; the month's own lunar day 0 ends a few
// minutes later and could make both day 30 and day 1 look omitted, losing
// the civil day between them).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "arith/lists.h"
#include "arith/residue.h"
#include "engine/civil_day.h"
#include "engine/epoch.h"
#include "engine/mean.h"

namespace tsurphu::core {

// Given a half lunar day n in 0..59, returns its karana, 0..10 into
// karana_names: the fixed karanas at 0, 57, 58 and 59, the seven movable
// ones in turn between.  The one caller is the table of day_positions.cpp,
// which passes 0..59; a debug build asserts the range (another n would give
// a movable karana, residue(n - 1, 7), and INT32_MIN would overflow).
constexpr int32_t karana_index(int32_t n) {
    assert(n >= 0 && n < 60);
    switch (n) {
        case 0:
            return 7;
        case 57:
            return 8;
        case 58:
            return 9;
        case 59:
            return 10;
        default:
            return residue(n - 1, 7);
    }
}

// The moon at daybreak of a civil day, the yoga (moon + true sun) and the
// karana of the half lunar day the elongation has reached.
struct DayPosition {
    List5 moon{};
    List5 yoga{};
    int32_t karana = 0;  // 0..10
};
// The positions of lunar day d's civil days: the one on which it ends, and
// for a doubled day (ending two civil days after the lunar day before) the
// civil day before it too.
struct EntryPositions {
    DayPosition own;
    DayPosition first;  // a doubled day's first civil day; else zero
};
// Given lunar day d in 0..30 and where it and the lunar day before end (as
// lunar_day_end gives them: normalised lists), returns the positions of its
// civil days, `first` only when day.julian_day is before.julian_day + 2.
// The caller (output/day_entries.cpp) passes days 1..30; a debug build
// asserts 0..30, the days for which the skipped product d x 0;54 is known
// to note nothing (day_positions.cpp, moon_gain).  No other check: any
// lists are read as their counts within the circle.
EntryPositions entry_positions(int32_t d, const LunarDayEnd& day, const LunarDayEnd& before);

// One civil day of an entry as values: its Julian day number and weekday
// (0 = Saturday), and the mansion, yoga and karana indices of that day.
struct EntryDay {
    JulianDay julian_day = 0;
    int32_t weekday_index = 0;
    int32_t mansion = 0;  // 0..26, into mansion_names
    int32_t yoga = 0;     // 0..26, into yoga_names
    int32_t karana = 0;   // 0..10, into karana_names

    friend bool operator==(const EntryDay&, const EntryDay&) = default;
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

    friend bool operator==(const EntryValues&, const EntryValues&) = default;
};

// Given lunar day d in 1..30, where it ends (`day`) and where the lunar day
// before ends (`before`; for day 1, day_before_month), returns its entry:
// omitted when the two Julian days are equal, doubled when `day` is two
// after `before` (`first` is then the civil day before `own`), else `own`
// alone; any other gap shows `own` alone.  The callers
// (month_entry_values, lib/tsurphu_months.cpp) pass days 1..30; a debug
// build asserts 0..30, as entry_positions does.
EntryValues entry_values(int32_t d, const LunarDayEnd& day, const LunarDayEnd& before);

// Given a month's start (month_start), returns the entries of its
// lunar days 1..30 at [1..30], as the calendar file writes them;
// [0].own.julian_day is the civil day on which the lunar day before day 1
// ends, and the rest of [0] is zero.  The Julian days are those of
// engine/civil_day.h (formed in 32 bits, exact for the calendar's
// lunations).
std::array<EntryValues, 31> month_entry_values(const Epoch& epoch, const MonthStart& month);

}  // namespace tsurphu::core
