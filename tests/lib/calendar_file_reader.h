// SPDX-License-Identifier: MIT
// A strict reader of the calendar files ts_NNNN.txt: every line must be one
// the calendar writes (the New Year line, month headings and the month's
// own lines, the four lines of a civil day's block, the note and festival
// lines of an entry, the "N. Omitted" lines, the planet lines, blank lines
// between them), or reading fails naming the line.  It gives the civil days
// the file names, each with everything its entry says of it.
#pragma once

#include <tsurphu/calendar.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace libtest {

// One civil day as a calendar file names it.  Text fields are views of the
// file's text.
struct FileDay {
    // From the day's block or blocks.
    int32_t lunar_day = 0;
    tsurphu::DayKind day_kind = tsurphu::DayKind::normal;
    std::string_view weekday;  // "Mon"
    std::string_view mansion, element_pair;
    std::chrono::year_month_day western;
    std::string_view yoga, karana, day_animal, trigram;
    int32_t nine_number = 0;
    std::string_view solar_element, solar_animal, chinese_mansion;
    // The entry's note line (without its four-space indent) and festival
    // line (without its two-space indent), "" when the entry has none.
    std::string_view notes, festival;
    // The "N. Omitted" lines that follow this day's entry.
    std::vector<int32_t> omitted;
    // From the month heading and the New Year line.
    int32_t month = 0;
    tsurphu::MonthKind month_kind = tsurphu::MonthKind::normal;
    std::string_view month_name;
    int32_t tibetan_year = 0;
    std::string_view year_name;
    // The civil day of lunar day 1 of the year's first month (the second of
    // a doubled one).
    bool losar = false;
};

struct CalendarFile {
    int32_t year = 0;
    std::string text;  // the file's bytes; the views below point into it
    std::string_view year_name;
    // "N. Omitted" lines before the file's first civil day: lunar day 1 of
    // the first month, which falls within the last civil day of the year
    // before (then that day is the New Year day).
    std::vector<int32_t> lead_omitted;
    std::vector<FileDay> days;
};

// Reads `path`, the file of Tibetan year `year`, into `file` (which must
// not move afterwards: its views point into its own text).  Returns an
// error message naming the first line that is not as the writer writes
// it, or nullopt.
std::optional<std::string> read_calendar_file(const std::string& path, int32_t year,
                                              CalendarFile& file);

// "Sun" .. "Sat" of a weekday, as the files abbreviate it.
std::string_view weekday_abbrev(std::chrono::weekday w);

}  // namespace libtest
