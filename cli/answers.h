// SPDX-License-Identifier: MIT
// What the query commands answer with --json, as values, for every front
// end that answers the same questions (the commands themselves and the
// server's API): one home for each answer, so that they cannot disagree.
//
// The texts are read as the command line reads them (dates.h); a bad one
// throws usage_error, and the library's range_error and date_error pass
// through, each with the reason the command prints.
#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include <tsurphu/calendar.h>

#include "query/anniversaries.h"

namespace cli {

// The day object (formats::day_json) with "observances" added, what the
// day is kept for (query/day_observances.h), `anniversaries` among them.
nlohmann::ordered_json day_json(const tsurphu::Day& day,
                                const std::vector<query::Anniversary>& anniversaries);

// `date [DATE] --json`: the day object of `date` as day_json gives it.
nlohmann::ordered_json date_json(std::chrono::year_month_day date, const tsurphu::Options& o,
                                 const std::vector<query::Anniversary>& anniversaries = {});

// `western YEAR MONTH DAY [--intercalary | --delayed]`: the lunar date of
// the three texts, the month's half given by `kind`.
tsurphu::LunarDate parse_lunar_date(std::string_view year, std::string_view month,
                                    std::string_view day, tsurphu::MonthKind kind);
// Its --json: the day objects (day_json) of the civil days of `date`, in
// order.
nlohmann::ordered_json western_json(const tsurphu::LunarDate& date, const tsurphu::Options& o,
                                    const std::vector<query::Anniversary>& anniversaries = {});

// `month YYYY-MM --json`: the day objects (day_json) of the days of
// western month `ym` that the calendar covers.
nlohmann::ordered_json month_json(std::chrono::year_month ym, const tsurphu::Options& o,
                                  const std::vector<query::Anniversary>& anniversaries = {});

// `losar [FROM [TO]] [--royal]`: the Tibetan years FROM..TO (royal years
// with `royal`); FROM not given: the year of the next New Year on or after
// today (next_new_year.h), TO not given: FROM.  A text given empty is read,
// and refused, as any other.
struct YearSpan {
    int32_t from = 0, to = 0;
};
YearSpan losar_years(std::optional<std::string_view> from, std::optional<std::string_view> to,
                     const tsurphu::Options& o, bool royal = false);
// Its --json: {"year", "year_name", "day"} per year.
nlohmann::ordered_json losar_json(YearSpan years, const tsurphu::Options& o);

}  // namespace cli
