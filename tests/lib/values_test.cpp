// SPDX-License-Identifier: MIT
// The library's values as a C++ program uses them: comparisons and
// orderings that agree with the calendar's own order (the order of a walk),
// LunarDate::ok(), the overloads for the other forms of a date and for a
// tradition, Options by designated initializers (this file is compiled with
// -Wall -Wextra -Werror), and the range of days with <ranges>.
#include <gtest/gtest.h>

#include <tsurphu/calendar.h>

#include <algorithm>
#include <random>
#include <ranges>
#include <vector>

namespace {

using namespace std::chrono;
using tsurphu::Tradition;

static_assert(std::ranges::input_range<tsurphu::DayRange>);
static_assert(std::ranges::view<tsurphu::DayRange>);
static_assert(std::totally_ordered<tsurphu::Day> && std::totally_ordered<tsurphu::LunarDate> &&
              std::totally_ordered<tsurphu::Month>);

TEST(Values, DaysOrderAsTheWalkAndShuffledDaysSortBack) {
    const auto walk = tsurphu::days_between(sys_days{2027y / 1 / 1}, sys_days{2027y / 12 / 31});
    auto shuffled = walk;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, walk);
    const tsurphu::Day t = tsurphu::day_of(2027y / March / 1d);
    const tsurphu::Day p = tsurphu::day_of(2027y / March / 1d, Tradition::phugpa);
    EXPECT_NE(t, p);
    EXPECT_LT(t, p);  // the same civil day: by tradition
    EXPECT_LT(p, tsurphu::day_of(2027y / March / 2d));
}

TEST(Values, LunarDatesOrderAsTheCivilDaysThatCarryThem) {
    // Along a walk of both traditions' years with doubled months, omitted
    // and doubled lunar days, each day's lunar date is after the day
    // before's, or the same on the second day of a doubled lunar day.
    for (const Tradition t : {Tradition::tsurphu, Tradition::phugpa}) {
        const auto walk = tsurphu::days_between(sys_days{2026y / 1 / 1}, sys_days{2029y / 12 / 31}, t);
        for (size_t i = 1; i < walk.size(); ++i) {
            const tsurphu::Day &a = walk[i - 1], &b = walk[i];
            const tsurphu::LunarDate la{a.tibetan_year, a.month, a.lunar_day, a.month_kind};
            const tsurphu::LunarDate lb{b.tibetan_year, b.month, b.lunar_day, b.month_kind};
            if (b.day_kind == tsurphu::DayKind::second)
                EXPECT_EQ(la, lb);
            else
                EXPECT_LT(la, lb) << b.julian_day;
            EXPECT_TRUE(lb.ok());
        }
    }
}

TEST(Values, MonthsOrderAndCompare) {
    auto months = tsurphu::months_of(2027);
    const auto before = tsurphu::months_of(2026);
    EXPECT_EQ(tsurphu::months_of(2027)[0], months[0]);
    EXPECT_TRUE(std::ranges::is_sorted(months));
    months.insert(months.begin(), before.begin(), before.end());
    auto shuffled = months;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(8));
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, months);
    EXPECT_NE(tsurphu::months_of(2027, Tradition::phugpa)[1], tsurphu::months_of(2027)[1]);
}

TEST(Values, LunarDateOk) {
    struct Case {
        tsurphu::LunarDate date;
        bool ok;
    };
    const Case cases[] = {
        {{2027, 9, 10, tsurphu::MonthKind::intercalary}, true},
        {{1853, 1, 1}, true},
        {{9999, 12, 30}, true},
        {{1852, 12, 30}, false},
        {{10000, 1, 1}, false},
        {{2027, 0, 1}, false},
        {{2027, 13, 1}, false},
        {{2027, 1, 0}, false},
        {{2027, 1, 31}, false},
        {{2027, 1, 1, static_cast<tsurphu::MonthKind>(3)}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.ok(), c.ok) << c.date.year << "/" << c.date.month;
    static_assert(tsurphu::LunarDate{2027, 9, 10}.ok());
}

TEST(Values, OverloadsForDatesAndTraditions) {
    EXPECT_EQ(tsurphu::day_of(2028y / February / last).western, 2028y / February / 29d);
    EXPECT_EQ(tsurphu::day_of(local_days{2027y / 2 / 20}), tsurphu::day_of(2027y / 2 / 20));
    const tsurphu::Day p = tsurphu::day_of(2027y / 2 / 20, {.tradition = Tradition::phugpa});
    EXPECT_EQ(p.tradition, Tradition::phugpa);
    EXPECT_EQ(tsurphu::day_of(2027y / 2 / 20, Tradition::phugpa), p);
    EXPECT_EQ(tsurphu::day_of(2027y / February / last, Tradition::phugpa).western, 2027y / 2 / 28);
    EXPECT_EQ(tsurphu::new_year(2027, Tradition::phugpa),
              tsurphu::new_year(2027, {.tradition = Tradition::phugpa}));
    EXPECT_EQ(tsurphu::months_of(2027, Tradition::phugpa).size(), 13u);
    EXPECT_EQ(tsurphu::civil_days_of({2027, 2, 10}, Tradition::phugpa).size(), 2u);
}

TEST(Values, TheRangeOfDaysIsTheWalk) {
    const sys_days from{2026y / 12 / 20}, to{2027y / 12 / 31};
    const auto walk = tsurphu::days_between(from, to);
    std::vector<tsurphu::Day> ranged;
    for (const tsurphu::Day& d : tsurphu::day_range(from, to)) ranged.push_back(d);
    EXPECT_EQ(ranged, walk);
    // With <ranges>: the full moons, by a filter and by hand.
    auto full_moons = tsurphu::day_range(from, to, Tradition::phugpa) |
                      std::views::filter([](const tsurphu::Day& d) { return d.lunar_day == 15; }) |
                      std::views::transform([](const tsurphu::Day& d) { return d.julian_day; });
    std::vector<int32_t> got;
    for (const int32_t jd : full_moons) got.push_back(jd);
    std::vector<int32_t> want;
    for (const tsurphu::Day& d : tsurphu::days_between(from, to, Tradition::phugpa))
        if (d.lunar_day == 15) want.push_back(d.julian_day);
    EXPECT_EQ(got, want);
    auto none = tsurphu::day_range(to, from);
    EXPECT_TRUE(none.begin() == none.end());
    EXPECT_THROW(tsurphu::day_range(sys_days{1853y / 1 / 1}, to), tsurphu::range_error);
    const sys_days last = tsurphu::last_day();
    EXPECT_EQ(std::ranges::distance(tsurphu::day_range(last - days{40}, last)), 41);
}

}  // namespace
