// SPDX-License-Identifier: MIT
// The answers of `date` and `western`: day objects with what each day is
// kept for.
#include <string>

#include "formats/day_json.h"
#include "query/answers.h"
#include "query/dates.h"
#include "query/day_observances.h"

namespace query {

// Builds the JSON answers out of calendar days. A civil date goes through date_json, and a lunar
// date through parse_lunar_date, western_json and days_json; both paths end in day_json, which
// takes the formatter's object and appends the day's observances. compare_json sets the days of
// two traditions side by side and passes no anniversaries, so neither side lists them.
nlohmann::ordered_json day_json(const tsurphu::Day& day,
                                const std::vector<Anniversary>& anniversaries) {
    nlohmann::ordered_json j = formats::day_json(day);
    const std::chrono::sys_days d{day.western};
    tsurphu::Options o;
    // The anniversaries are reckoned in the day's own tradition, so the same function serves days
    // of either one. The range given is d to d, this one day.
    o.tradition = day.tradition;
    j["observances"] = observances_json(observances_of(day, kept_between(anniversaries, d, d, o)));
    return j;
}

nlohmann::ordered_json date_json(std::chrono::year_month_day date, const tsurphu::Options& o,
                                 const std::vector<Anniversary>& anniversaries) {
    return day_json(tsurphu::day_of(date, o), anniversaries);
}

// The western date is read from tsurphu_day alone, so both arguments must stand for the same civil
// day.
nlohmann::ordered_json compare_json(const tsurphu::Day& tsurphu_day,
                                    const tsurphu::Day& phugpa_day) {
    nlohmann::ordered_json j;
    j["western"] = formats::iso_date(tsurphu_day.western);
    j["same"] = formats::same_tibetan_date(tsurphu_day, phugpa_day);
    j["tsurphu"] = day_json(tsurphu_day, {});
    j["phugpa"] = day_json(phugpa_day, {});
    return j;
}

nlohmann::ordered_json days_json(const std::vector<tsurphu::LunarDay>& lunar_days,
                                 const std::vector<Anniversary>& anniversaries) {
    auto days = nlohmann::ordered_json::array();
    // A lunar day carries a list of civil days; the nesting is flattened here, and one with an
    // empty list adds nothing.
    for (const tsurphu::LunarDay& l : lunar_days)
        for (const tsurphu::Day& d : l.days) days.push_back(day_json(d, anniversaries));
    return days;
}

tsurphu::LunarDate parse_lunar_date(std::string_view year, std::string_view month,
                                    std::string_view day, tsurphu::MonthKind kind) {
    tsurphu::LunarDate date;
    date.year = parse_tibetan_year(year);
    date.month = parse_number(month, "month", 1, 12);
    date.day = parse_number(day, "lunar day", 1, 30);
    date.kind = kind;
    return date;
}

nlohmann::ordered_json western_json(const tsurphu::LunarDate& date, const tsurphu::Options& o,
                                    const std::vector<Anniversary>& anniversaries) {
    return days_json(tsurphu::civil_days_of(date, o), anniversaries);
}

}  // namespace query
