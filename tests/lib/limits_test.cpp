// SPDX-License-Identifier: MIT
// The library at the edges of what its types hold: days anywhere in
// sys_days, Tradition values that name no tradition, year names of any
// int32_t year.
#include <gtest/gtest.h>
#include <tsurphu/calendar.h>

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "testing/hooks.h"

namespace {

using namespace std::chrono;
using tsurphu::Tradition;

constexpr Tradition traditions[] = {Tradition::tsurphu, Tradition::phugpa};

// Gets the part of the library's message that follows the date, by making day_of fail on a day
// known to lie outside. For "8 Feb 1833 is outside ..." the result starts at " is outside". If
// day_of does not throw, the result is "", which the caller must reject.
std::string range_reason(Tradition t) {
    tsurphu::Options o;
    o.tradition = t;
    try {
        tsurphu::day_of(sys_days{days{-50000}}, o);  // a day in 1833, before the range
    } catch (const tsurphu::range_error& e) {
        const std::string what = e.what();
        // If the message lacks " is outside", find gives npos and substr throws std::out_of_range,
        // so a changed wording fails the test instead of passing unnoticed.
        return what.substr(what.find(" is outside"));
    }
    return "";
}

TEST(LibraryLimits, TheRangeConstantsAreTheComputedRange) {
    for (const Tradition t : traditions) {
        EXPECT_EQ(tsurphu::first_day(t), tsurphu::test_hooks::computed_first_day(t));
        EXPECT_EQ(tsurphu::last_day(t), tsurphu::test_hooks::computed_last_day(t));
    }
}

// Days since 1970 and the dates they name, worked out apart from the
// library (exact integers, the proleptic Gregorian calendar).
TEST(LibraryLimits, EveryDayOutsideTheRangeIsNamedRightly) {
    // With both extremes as the ends of one walk, the distance between them does not fit in
    // int64_t, so a plain subtraction of the ends would overflow.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    // The names are written out because std::chrono::year holds only -32767 to 32767, too little
    // for the first four rows. The last two rows are the nearest days outside: -42695 is the day
    // before 9 Feb 1853, and 2933163 the day after 22 Sep 10000.
    const struct {
        int64_t days;
        const char* name;
    } cases[] = {
        {lowest, "7 Jun -25252734927764585"},
        {highest, "27 Jul 25252734927768524"},
        {std::numeric_limits<int32_t>::max(), "11 Jul 5881580"},
        {std::numeric_limits<int32_t>::min(), "23 Jun -5877641"},
        {-50000, "8 Feb 1833"},
        {-42695, "8 Feb 1853"},
        {2933163, "23 Sep 10000"},
    };
    for (const Tradition t : traditions) {
        tsurphu::Options o;
        o.tradition = t;
        // Every row must end in this same text, so the rows differ only in the date they name.
        const std::string reason = range_reason(t);
        ASSERT_NE(reason, "");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const sys_days d{days{c.days}};
            try {
                tsurphu::day_of(d, o);
                ADD_FAILURE() << "no range_error";
            } catch (const tsurphu::range_error& e) {
                EXPECT_EQ(e.what(), c.name + reason);
            }
            // A walk reaching the day, from either side.
            const sys_days inside = tsurphu::first_day(t) + days{10};
            // Just one of the two pairs runs for each case: a day before the range is the walk's
            // start, a day after it the walk's end. Either way the message must name the outside
            // day, not the inside one.
            for (const auto& [from, to] : {std::pair{inside, d}, std::pair{d, inside}}) {
                if (from > to) continue;
                try {
                    tsurphu::for_each_day(
                        from, to, [](const tsurphu::Day&) { FAIL() << "a day was visited"; }, o);
                    ADD_FAILURE() << "no range_error";
                } catch (const tsurphu::range_error& e) {
                    EXPECT_EQ(e.what(), c.name + reason);
                }
            }
        }
        // The widest walk of all says where it leaves the range.
        EXPECT_THROW(
            tsurphu::for_each_day(
                sys_days{days{lowest}}, sys_days{days{highest}}, [](const tsurphu::Day&) {}, o),
            tsurphu::range_error);
    }
}

TEST(LibraryLimits, AValueThatNamesNoTraditionIsRefused) {
    for (const int value : {2, -1, 255}) {
        SCOPED_TRACE(value);
        tsurphu::Options o;
        o.tradition = static_cast<Tradition>(value);
        // The day and the year 2026 are within the range, so only the tradition can be the cause
        // of the exception.
        const sys_days day = sys_days{2026y / February / 18d};
        EXPECT_THROW(tsurphu::day_of(day, o), std::invalid_argument);
        EXPECT_THROW(tsurphu::months_of(2026, o), std::invalid_argument);
        EXPECT_THROW(tsurphu::new_year(2026, o), std::invalid_argument);
        EXPECT_THROW(tsurphu::civil_days_of({2026, 1, 1}, o), std::invalid_argument);
        EXPECT_THROW(tsurphu::for_each_day(
                         day, day, [](const tsurphu::Day&) {}, o),
                     std::invalid_argument);
        EXPECT_THROW(tsurphu::first_day(o.tradition), std::invalid_argument);
        EXPECT_THROW(tsurphu::last_day(o.tradition), std::invalid_argument);
    }
}

TEST(LibraryLimits, YearNamesKeepTheirCycleForEveryYear) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    // Fixes where the cycle stands; the comparisons below would also hold if all names were
    // shifted by some years.
    EXPECT_EQ(tsurphu::year_name(2026), "Fire-male-Horse");
    // The last value is highest - 60 because y + 60 must still fit: it gives exactly highest.
    for (const int32_t y :
         {lowest, lowest + 1, -100000, -1194, -1193, -1, 0, 6, 7, 1853, 9999, highest - 60})
        EXPECT_EQ(tsurphu::year_name(y), tsurphu::year_name(y + 60)) << y;
    // Crosses year 0, where a remainder of a negative year would turn negative in C++.
    for (int32_t y = -3000; y < 3000; ++y)
        ASSERT_EQ(tsurphu::year_name(y), tsurphu::year_name(y + 60)) << y;
    // Sixty different names in any sixty years, far below 0 as above.
    for (const int32_t start : {-1250, 1984, highest - 59}) {
        // The set compares the text of the names, so a repeated name leaves fewer than 60 entries.
        std::set<std::string_view> names;
        for (int32_t i = 0; i < 60; ++i) names.insert(tsurphu::year_name(start + i));
        EXPECT_EQ(names.size(), 60u) << start;
    }
}

// Every rab byung cycle opens with a Fire-female-Rabbit year (1027, 1987)
// and has sixty years; the cycle count holds for any year, far below 1027
// and at the ends of the range of int32_t.
TEST(LibraryLimits, RabjungCyclesOpenWithAFireFemaleRabbitYear) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t year, cycle, of_cycle;
    };
    for (const Case c : {Case{1027, 1, 1}, {1086, 1, 60}, {1087, 2, 1}, {1987, 17, 1},
                         {2026, 17, 40}, {1026, 0, 60}, {967, 0, 1}, {966, -1, 60}}) {
        const tsurphu::RabjungPlace p = tsurphu::rabjung_of(c.year);
        EXPECT_EQ(p.cycle, c.cycle) << c.year;
        EXPECT_EQ(p.year, c.of_cycle) << c.year;
    }
    for (int32_t y = -3000; y < 10000; ++y) {
        const tsurphu::RabjungPlace p = tsurphu::rabjung_of(y), next = tsurphu::rabjung_of(y + 1);
        ASSERT_TRUE(p.year >= 1 && p.year <= 60) << y;
        ASSERT_EQ(p.year == 1, tsurphu::year_name(y) == "Fire-female-Rabbit") << y;
        ASSERT_EQ(next.cycle, p.year == 60 ? p.cycle + 1 : p.cycle) << y;
    }
    for (const int32_t y : {lowest, lowest + 59, highest - 59, highest}) {
        const tsurphu::RabjungPlace p = tsurphu::rabjung_of(y);
        EXPECT_TRUE(p.year >= 1 && p.year <= 60) << y;
        EXPECT_EQ(p.year == 1, tsurphu::year_name(y) == "Fire-female-Rabbit") << y;
    }
    // The days of a year carry its place.
    const tsurphu::Day d = tsurphu::day_of(std::chrono::year{2026} / 6 / 1);
    EXPECT_EQ(d.rabjung, tsurphu::rabjung_of(d.tibetan_year).cycle);
    EXPECT_EQ(d.rabjung_year, tsurphu::rabjung_of(d.tibetan_year).year);
}

}  // namespace
