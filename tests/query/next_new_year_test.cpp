// SPDX-License-Identifier: MIT
// `losar` without a year: the first New Year on or after a given day.
#include "query/next_new_year.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(NextNewYear, FromAnyDayOfTheYear) {
    // The New Years of 2026 (18 Feb), 2027 (7 Feb), and 2025, whose lunar
    // day 1 is omitted: Tsurphu keeps it on lunar day 30 of 2024.
    const tsurphu::Options tsurphu_options;
    const sys_days losar_2025{tsurphu::new_year(2025, tsurphu_options).western};
    ASSERT_EQ(tsurphu::day_of(losar_2025, tsurphu_options).tibetan_year, 2024);
    const struct {
        sys_days day;
        int32_t year;
    } cases[] = {
        {sys_days{2026y / February / 17}, 2026},
        {sys_days{2026y / February / 18}, 2026},
        {sys_days{2026y / February / 19}, 2027},
        {sys_days{2027y / January / 10}, 2027},
        {sys_days{2027y / February / 7}, 2027},
        {sys_days{2027y / February / 8}, 2028},
        {losar_2025 - days{1}, 2025},
        {losar_2025, 2025},
        {losar_2025 + days{1}, 2026},
    };
    for (const auto& c : cases)
        EXPECT_EQ(query::next_new_year(c.day, tsurphu_options), c.year)
            << c.day.time_since_epoch().count();
}

}  // namespace
