// SPDX-License-Identifier: MIT
// Prints today's Tibetan date (the local time zone's today) through the
// library's public header.
#include <tsurphu/calendar.h>

#include <chrono>
#include <cstdio>
#include <ctime>

// Takes the current instant, breaks it down into the local zone's civil date and prints the Day
// that day_of gives for it. A range_error goes to stderr with exit status 1.
int main() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // std::tm counts years from 1900 and months from 0, so February 2026 arrives as 126 and 1;
    // tm_mday already counts from 1.
    const year_month_day today{year{local.tm_year + 1900},
                               month{static_cast<unsigned>(local.tm_mon + 1)},
                               day{static_cast<unsigned>(local.tm_mday)}};
    try {
        const tsurphu::Day d = tsurphu::day_of(today);
        // The year name is printed by its length (%.*s), so it needs no terminating NUL.
        std::printf("%d-%02u-%02u: %.*s year %d, month %d%s, lunar day %d%s\n",
                    static_cast<int>(d.western.year()), static_cast<unsigned>(d.western.month()),
                    static_cast<unsigned>(d.western.day()), static_cast<int>(d.year_name.size()),
                    d.year_name.data(), d.tibetan_year, d.month,
                    d.month_kind == tsurphu::MonthKind::intercalary ? " (intercalary)"
                    : d.month_kind == tsurphu::MonthKind::delayed   ? " (delayed)"
                                                                    : "",
                    d.lunar_day, d.losar ? ", New Year" : "");
    } catch (const tsurphu::range_error& e) {
        std::fprintf(stderr, "today: %s\n", e.what());
        return 1;
    }
    return 0;
}
