// SPDX-License-Identifier: MIT
// Dates and months as people type them, on top of the strict forms of
// dates.h: every date argument also takes "today", "tomorrow",
// "yesterday" and "+N" / "-N" days from today; `month` takes a month by
// number or English name.  A date written D/M/Y or M/D/Y is refused with
// the ISO forms it may mean.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace query {

// A date argument: YYYY-MM-DD (parse_date), or today, tomorrow,
// yesterday, +N or -N (N whole days, 0 to 9999999) from `today`, a day
// of the calendar's range (a usage_error naming the range otherwise).  Any
// other text is a usage_error; for "18/02/2026", "02/18/2026",
// "18.02.2026" and the like the reason names the ISO dates it can be
// ("did you mean 2026-02-18?", or both readings when they differ).
std::chrono::year_month_day parse_day(std::string_view text, std::chrono::year_month_day today);

// A month argument with an optional year after it: YYYY-MM alone; a
// month number 1..12 or an English month name or its three-letter
// abbreviation (any case), in `year` (a western year; this year when
// absent).  A usage_error otherwise.
std::chrono::year_month parse_month(std::string_view text, std::optional<std::string_view> year,
                                    std::chrono::year_month_day today);

}  // namespace query
