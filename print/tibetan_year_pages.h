// SPDX-License-Identifier: MIT
// The printable Tibetan year: one page per Tibetan month from the New Year
// on (thirteen when a month is doubled), its lunar days in the order they
// fall, each with the western date of its civil day, as the calendar
// maker prints it.
//
// A doubled lunar day has two cells, "1st" and "2nd", in double rings; an
// omitted one a cell of its own in a dashed box, with the civil day within
// which it falls.  Festivals, the monthly practice days, the New Year and
// the moon's phases are marked as on the western pages.
//
// Every cell carries data-lunar-day and data-date (the western date of
// its civil day), data-month ("2026-01", "2027-09i", "2027-09d"), and
// data-day-kind (first, second) or data-omitted (its own lunar day) where
// they apply.
#pragma once

#include <tsurphu/calendar.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "print/calendar_pages.h"

namespace print {

// One lunar day as it falls: on a civil day of its own (one of two when
// doubled), or omitted within a civil day.
struct LunarCell {
    const tsurphu::Day* day;  // the civil day it falls on or within
    int32_t lunar_day;
    bool omitted;
    // Its month.
    int32_t year, month;
    tsurphu::MonthKind kind;
};

bool same_month(const LunarCell& a, const LunarCell& b);

// The month of lunar day `c` of Tibetan year `year`, as a page's title:
// "Intercalary month 9"; in Tibetan script "ཟླ་བ་དགུ་པ ཟླ་ལྷག".
std::string month_title(int32_t year, const LunarCell& c, tsurphu::Script script);

// "2026-01", "2027-09i", "2027-09d".
std::string month_key(const LunarCell& c);

// "Wed 18 Feb 2026".
std::string date_text(const tsurphu::Day& d);

// The lunar days of `days` in the order they fall.  An omitted lunar day
// numbered below its civil day's own begins the next month, whose number
// and kind the next civil day gives.
std::vector<LunarCell> lunar_cells(const std::vector<tsurphu::Day>& days);

// The civil days the pages of Tibetan year `year` are made from: from the
// day before its New Year day to the New Year day of the next, clamped to
// the calendar's range (tsurphu::new_year throws as it does).
DaySpan tibetan_days_shown(int32_t year, const tsurphu::Options& options);

// The document for Tibetan year `year` from `days`, consecutive civil days
// in order covering tibetan_days_shown(year); the lunar days of other
// years among them are left out.
std::string tibetan_year_pages(int32_t year, const std::vector<tsurphu::Day>& days,
                               const PageOptions& options = {});

}  // namespace print
