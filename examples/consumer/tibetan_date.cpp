// SPDX-License-Identifier: MIT
// tibetan-date YYYY-MM-DD: the Tibetan date of a western date, through the
// installed library.
//
//     $ tibetan-date 2026-02-18
//     2026-02-18: Fire-male-Horse year 2026, month 1, lunar day 1, New Year
#include <tsurphu/calendar.h>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

// Turns one command-line date into one printed line: main parses the argument, hands it to day_of
// and formats the Day that comes back, with month_kind giving the suffix for a doubled month and
// an empty string for a normal one. Exit status 2 means the argument was not in the right form, 1
// that the library threw range_error or date_error, 0 that the line was printed.
const char* month_kind(tsurphu::MonthKind k) {
    switch (k) {
        case tsurphu::MonthKind::intercalary: return " (intercalary)";
        case tsurphu::MonthKind::delayed: return " (delayed)";
        case tsurphu::MonthKind::normal: break;
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    int y = 0;
    unsigned m = 0, d = 0;
    char end = 0;
    // The trailing %c catches text after the day: "2026-02-18" fills three values and leaves end
    // unread, while "2026-02-18x" fills four and is refused.
    if (argc != 2 || std::sscanf(argv[1], "%d-%u-%u%c", &y, &m, &d, &end) != 3) {
        std::fprintf(stderr, "usage: tibetan-date YYYY-MM-DD\n");
        return 2;
    }
    using namespace std::chrono;
    try {
        const tsurphu::Day t = tsurphu::day_of(year_month_day{year{y}, month{m}, day{d}});
        std::printf("%04d-%02u-%02u: %.*s year %d, month %d%s, lunar day %d%s\n", y, m, d,
                    static_cast<int>(t.year_name.size()), t.year_name.data(), t.tibetan_year,
                    t.month, month_kind(t.month_kind), t.lunar_day, t.losar ? ", New Year" : "");
    } catch (const tsurphu::range_error& e) {
        std::fprintf(stderr, "tibetan-date: %s\n", e.what());
        return 1;
    } catch (const tsurphu::date_error& e) {
        std::fprintf(stderr, "tibetan-date: %s\n", e.what());
        return 1;
    }
    return 0;
}
