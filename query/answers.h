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

namespace query {

// The day object (formats::day_json) with "observances" added, what the
// day is kept for (query/day_observances.h), `anniversaries` among them.
nlohmann::ordered_json day_json(const tsurphu::Day& day,
                                const std::vector<Anniversary>& anniversaries);

// `date [DATE] --json`: the day object of `date` as day_json gives it.
nlohmann::ordered_json date_json(std::chrono::year_month_day date, const tsurphu::Options& o,
                                 const std::vector<Anniversary>& anniversaries = {});
// `date --compare --json`: the civil day in both traditions and whether
// they name it alike.
nlohmann::ordered_json compare_json(const tsurphu::Day& tsurphu_day, const tsurphu::Day& phugpa_day);

// `western YEAR MONTH DAY [--intercalary | --delayed]`: the lunar date of
// the three texts, the month's half given by `kind`.
tsurphu::LunarDate parse_lunar_date(std::string_view year, std::string_view month,
                                    std::string_view day, tsurphu::MonthKind kind);
// The day objects (day_json) of the civil days of `lunar_days`, in order.
nlohmann::ordered_json days_json(const std::vector<tsurphu::LunarDay>& lunar_days,
                                 const std::vector<Anniversary>& anniversaries);
// Its --json: days_json of the civil days of `date`.
nlohmann::ordered_json western_json(const tsurphu::LunarDate& date, const tsurphu::Options& o,
                                    const std::vector<Anniversary>& anniversaries = {});

// One day of a month's grid with what its marks need to know.
struct GridDay {
    tsurphu::Day day;
    bool month_start = false;  // first civil day of its Tibetan month
    // With --compare: the same civil day in the other tradition, when that
    // names it otherwise.
    std::optional<tsurphu::Day> other;
};

// The days of western month ym that the calendar covers.  Throws the
// library's range_error when it covers none.
std::vector<GridDay> month_days(std::chrono::year_month ym, const tsurphu::Options& o);

// Marks the days that tradition `other_tradition` names otherwise.
void compare_with(std::vector<GridDay>& days, tsurphu::Tradition other_tradition,
                  const tsurphu::Options& options);

// The day objects (day_json) of `days`, in order.
nlohmann::ordered_json grid_json(const std::vector<GridDay>& days,
                                 const std::vector<Anniversary>& anniversaries);

// `month YYYY-MM --json`: the day objects (day_json) of the days of
// western month `ym` that the calendar covers.
nlohmann::ordered_json month_json(std::chrono::year_month ym, const tsurphu::Options& o,
                                  const std::vector<Anniversary>& anniversaries = {});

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

struct NewYear {
    int32_t year;
    std::string_view year_name;  // of `year`, which `day` need not carry
    tsurphu::Day day;
};

// The observed New Year of year y.  When its lunar day 1 is omitted, the
// day is named 30 of the year before; the next civil day, the New Year of
// years.dat, is in year y.
NewYear new_year_of(int32_t y, const tsurphu::Options& o);

// {"year", "year_name", "day"} of one New Year.
nlohmann::ordered_json new_year_json(const NewYear& n);

// `losar --compare --json`: one year's New Year in both traditions and
// whether they fall on the same day.
nlohmann::ordered_json compare_json(const NewYear& t, const NewYear& p);

}  // namespace query
