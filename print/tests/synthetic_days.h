// SPDX-License-Identifier: MIT
// A made-up but well-formed run of civil days for the page tests: lunar
// days advance one a day, with a doubled lunar day every 17 days and an
// omitted one every 23, a doubled month 4 (intercalary, then delayed) in
// the western year asked for, a New Year at each month 1, and names that
// need escaping.
#pragma once

#include <chrono>
#include <vector>

#include <tsurphu/calendar.h>

namespace print_test {

inline constexpr std::string_view festival_text = "Festival <b>&amp; \"q\" 'a'";

inline std::vector<tsurphu::Day> synthetic_days(int year) {
    using namespace std::chrono;
    using tsurphu::DayKind;
    using tsurphu::MonthKind;
    const sys_days from = sys_days(std::chrono::year(year - 1) / December / 31);
    const sys_days to = sys_days(std::chrono::year(year) / December / 31);

    int ty = year - 1, m = 11, ld = 20;
    MonthKind kind = MonthKind::normal;
    bool month_new = false;
    auto advance = [&] {
        if (++ld <= 30) return;
        ld = 1;
        month_new = true;
        if (m == 3 && ty == year) {
            m = 4;
            kind = MonthKind::intercalary;
        } else if (kind == MonthKind::intercalary) {
            kind = MonthKind::delayed;
        } else if (m == 12) {
            m = 1;
            ++ty;
            kind = MonthKind::normal;
        } else {
            ++m;
            kind = MonthKind::normal;
        }
    };

    std::vector<tsurphu::Day> days;
    bool second_due = false;
    int i = 0;
    for (sys_days d = from; d <= to; d += std::chrono::days(1), ++i) {
        tsurphu::Day day{};
        day.western = year_month_day(d);
        day.weekday = weekday(d);
        day.tibetan_year = ty;
        day.year_name = ty % 2 ? "Odd-year" : "Even-year";
        day.month = m;
        day.month_kind = kind;
        day.month_name = m % 2 ? "Odd \"month\"" : "Even <month>";
        day.lunar_day = ld;
        day.losar = month_new && m == 1 && ld == 1;
        if (m == 3 && ld == 15) day.festival = festival_text;
        month_new = false;
        if (second_due) {
            day.day_kind = DayKind::second;
            second_due = false;
            advance();
        } else if (i % 17 == 5) {
            day.day_kind = DayKind::first;
            second_due = true;
        } else if (i % 23 == 11 && ld <= 28) {
            day.omitted = {ld + 1};
            advance();
            advance();
        } else {
            advance();
        }
        days.push_back(day);
    }
    return days;
}

}  // namespace print_test
