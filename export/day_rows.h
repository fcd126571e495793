// SPDX-License-Identifier: MIT
// The civil days as rows of comma-separated values, one row per civil day,
// the columns those of the JSON day object (formats/day_json.h) in the
// order of day_csv_header.  The lunar days omitted within a day are
// separated by spaces; notes is the note line as the calendar files write
// it; a name the tradition does not give is an empty field.
//
// Rows are written straight into the caller's buffer: the whole span of the
// calendar, some three million rows, streams at close to the speed of
// copying its bytes.
#pragma once

#include <tsurphu/calendar.h>

#include <cstddef>
#include <string_view>

namespace exports {

inline constexpr std::string_view day_csv_header =
    "western,weekday,julian_day,tibetan_year,year_name,month,month_kind,lunar_day,day_kind,"
    "omitted,mansion,yoga,karana,festival,notes\r\n";

// The most bytes the row of `day` takes, its CR LF included.
size_t day_row_room(const tsurphu::Day& day);

// Writes the row of `day` and its CR LF at `out`, which has room for
// day_row_room(day) bytes; gives the end of what it wrote.
char* write_day_row(char* out, const tsurphu::Day& day);

// The same with the name columns (weekday, year_name, mansion, yoga,
// karana, festival, notes) from `names`, the day's names in another
// script; the other columns as above.
size_t day_row_room(const tsurphu::Day& day, const tsurphu::Names& names);
char* write_day_row(char* out, const tsurphu::Day& day, const tsurphu::Names& names);

}  // namespace exports
