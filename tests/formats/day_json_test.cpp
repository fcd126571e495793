// SPDX-License-Identifier: MIT
// The JSON lines of the day export are written straight as bytes: they are
// the compact dump of the day object that nlohmann::json builds, byte for
// byte, on real days of both traditions and on texts that need escaping.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "formats/day_json.h"

using namespace std::chrono;

namespace {

std::string line_of(const tsurphu::Day& day) {
    std::string out;
    formats::day_json_line(day, out);
    return out;
}

struct Span {
    tsurphu::Tradition tradition;
    sys_days from, to;
};

TEST(DayJsonLine, IsTheDumpOfTheObjectOnEveryDay) {
    // The range's first and last months, a year with a doubled month, and
    // Phugpa, whose mansion, yoga, karana and element pair are null.
    const Span spans[] = {
        {tsurphu::Tradition::tsurphu, tsurphu::first_day(), tsurphu::first_day() + days{60}},
        {tsurphu::Tradition::tsurphu, sys_days{2026y / 1 / 1}, sys_days{2027y / 12 / 31}},
        {tsurphu::Tradition::tsurphu, tsurphu::last_day() - days{60}, tsurphu::last_day()},
        {tsurphu::Tradition::phugpa, sys_days{2026y / 1 / 1}, sys_days{2026y / 12 / 31}},
    };
    for (const Span& s : spans) {
        int checked = 0;
        tsurphu::for_each_day(
            s.from, s.to,
            [&](const tsurphu::Day& day) {
                ASSERT_EQ(line_of(day), formats::day_json(day).dump() + "\n")
                    << formats::iso_date(day.western);
                ++checked;
            },
            tsurphu::options_for(s.tradition));
        EXPECT_GT(checked, 0);
    }
}

TEST(DayJsonLine, EscapesAsTheDumpDoes) {
    tsurphu::Day day = tsurphu::day_of(2026y / February / 18d);
    // Quotes, backslashes and control characters at either end, in the
    // middle, and past the first eight bytes; and bytes above 0x7f as they are.
    const char* texts[] = {"\"", "a\\b", "\x01\x1f", "plain text, eight+ \"quoted\"\n",
                           "\tlong enough to pass one word\x7f\b\f\r", "\xe0\xbd\x82 x\\"};
    for (const char* t : texts) {
        day.festival = t;
        day.mansion = t;
        EXPECT_EQ(line_of(day), formats::day_json(day).dump() + "\n") << t;
    }
}

// Dates as printf's "%04d-%02u-%02u" writes them, in the years of the
// range, before year 1000 and past 9999 (the end of the range is in 10000).
TEST(IsoDate, AsPrintf) {
    for (const int y : {-10000, -1, 0, 7, 999, 1000, 1853, 2026, 9999, 10000, 32767}) {
        for (const unsigned m : {1u, 9u, 10u, 12u}) {
            for (const unsigned d : {1u, 9u, 10u, 31u}) {
                const year_month_day date{year{y}, month{m}, day{d}};
                char want[32];
                std::snprintf(want, sizeof want, "%04d-%02u-%02u", y, m, d);
                EXPECT_EQ(formats::iso_date(date), want);
                char buf[formats::iso_date_room];
                EXPECT_EQ(std::string(buf, formats::iso_date_to(buf, date)), want);
            }
        }
    }
}

}  // namespace
