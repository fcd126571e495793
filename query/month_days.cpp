// SPDX-License-Identifier: MIT
// The days of a western month as the `month` command's grid takes them.
#include <algorithm>

#include "formats/day_json.h"
#include "query/answers.h"

namespace query {

using namespace std::chrono;

namespace {

// Lays out a western month as one GridDay per civil day, in order, each marked when it begins a
// Tibetan month. compare_with then adds the other tradition's day to such a grid by position, so
// it has to run on an ordered grid without gaps. Two days share a Tibetan month only when year,
// number and kind all agree, so an intercalary month is distinct from the regular one of the same
// number.
bool same_month(const tsurphu::Day& a, const tsurphu::Day& b) {
    return a.tibetan_year == b.tibetan_year && a.month == b.month && a.month_kind == b.month_kind;
}

}  // namespace

std::vector<GridDay> month_days(year_month ym, const tsurphu::Options& o) {
    const sys_days month_first{ym / 1}, month_last{ym / std::chrono::last};
    // The month is cut to the tradition's range, so the grid at either end of the calendar can be
    // shorter than the month.
    const sys_days from = std::max(month_first, tsurphu::first_day(o.tradition));
    const sys_days to = std::min(month_last, tsurphu::last_day(o.tradition));
    if (from > to) tsurphu::days_between(month_first, month_last, o);  // throws, naming the range
    // The day before tells whether the first day begins a Tibetan month.
    const bool before = from > tsurphu::first_day(o.tradition);
    // One extra day is fetched in front, except at the very start of the range, where no earlier
    // day exists.
    const std::vector<tsurphu::Day> civil =
        tsurphu::days_between(before ? from - std::chrono::days{1} : from, to, o);
    std::vector<GridDay> grid;
    // For February, civil[0] is 31 January and only serves the comparison, so the grid starts at
    // index 1. Without that extra day, index 0 is in the grid and counts as a month's beginning.
    for (size_t i = before ? 1 : 0; i < civil.size(); ++i)
        grid.push_back({civil[i], i == 0 || !same_month(civil[i - 1], civil[i]), std::nullopt});
    return grid;
}

// `days` must not be empty, since front and back are read at once. Days outside the other
// tradition's range keep `other` as it was.
void compare_with(std::vector<GridDay>& days, tsurphu::Tradition other_tradition,
                  const tsurphu::Options& options) {
    tsurphu::Options o = options;
    o.tradition = other_tradition;
    const sys_days from{days.front().day.western}, to{days.back().day.western};
    const sys_days first = std::max(from, tsurphu::first_day(other_tradition));
    const sys_days last = std::min(to, tsurphu::last_day(other_tradition));
    if (first > last) return;
    // When the grid starts on the 1st and the other tradition's range on the 4th, i starts at 3,
    // so that both sequences stay on the same civil day.
    size_t i = static_cast<size_t>((first - from).count());
    for (const tsurphu::Day& d : tsurphu::days_between(first, last, o)) {
        if (!formats::same_tibetan_date(days[i].day, d)) days[i].other = d;
        ++i;
    }
}

// Only the day itself is written out; the month-beginning mark and `other` do not reach the JSON.
nlohmann::ordered_json grid_json(const std::vector<GridDay>& days,
                                 const std::vector<Anniversary>& anniversaries) {
    auto list = nlohmann::ordered_json::array();
    for (const GridDay& g : days) list.push_back(day_json(g.day, anniversaries));
    return list;
}

nlohmann::ordered_json month_json(year_month ym, const tsurphu::Options& o,
                                  const std::vector<Anniversary>& anniversaries) {
    return grid_json(month_days(ym, o), anniversaries);
}

}  // namespace query
