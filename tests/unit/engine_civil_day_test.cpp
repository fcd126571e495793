// SPDX-License-Identifier: MIT
// General day, Julian day and western date: the worked cases of the day
// count and its weekday wraps, and western_date against independent
// conversions: the <chrono> calendar for every Gregorian day of several
// thousand years, a plain Julian-calendar day count for the Julian range.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "arith/figures.h"
#include "engine/civil_day.h"
#include "engine_testing.h"

using namespace tsurphu::core;

namespace {

using engine_testing::console_of;

using CivilDay = engine_testing::EngineTest;

constexpr const Epoch& epoch = epoch_1852;

// The western date last converted, as the tests below read it.
WesternDate w{};

std::string date() {
    return std::to_string(w.day) + "/" + std::to_string(w.month) + "/" + std::to_string(w.year);
}

TEST_F(CivilDay, GeneralDay) {
    struct Case {
        int32_t lunation, tib_day, weekday;  // weekday = gza_dag[0]
        int32_t spyi_zhag;
        const char* message;
    };
    const char* none = "";
    const std::vector<Case> cases = {
        {0, 1, 2, 0, none},  // the epoch day
        {0, 30, 3, 29, none},
        {0, 30, 4, 30, none},
        {0, 30, 6, 32, "\nERROR IN GENERAL DAY ROUTINE: 3\n"},
        {0, 30, 0, 26, none},                                  // three days back: not reported
        {1, 2, 1, 34, "\nERROR IN GENERAL DAY ROUTINE: 3\n"},  // g wraps to 8
        {1, 4, 6, 32, none},                                   // r wraps to 7
        // Before the epoch month: n = -29, mean day -28 (truncated), whose
        // weekday is the residue 2.
        {-1, 1, 2, -28, none},
        {-1, 1, 1, -29, none},
    };
    for (const auto& c : cases) {
        DayNumber n{};
        const std::string out =
            console_of([&] { n = day_number(epoch, c.lunation, c.tib_day, c.weekday); });
        EXPECT_EQ(out, c.message) << c.lunation << "/" << c.tib_day << " weekday " << c.weekday;
        EXPECT_EQ(n.spyi_zhag, c.spyi_zhag);
        EXPECT_EQ(n.julian_day, c.spyi_zhag + 2397598);
        EXPECT_EQ(western_date(n.julian_day).weekday_index, c.weekday) << "the civil day's weekday";
        EXPECT_EQ(weekday_of_jd(n.julian_day), c.weekday);
    }
    // General day 0 is Monday 19 April 1852.
    w = western_date(day_number(epoch, 0, 1, 2).julian_day);
    EXPECT_EQ(date(), "19/4/1852");
}

TEST_F(CivilDay, WesternDates) {
    struct Case {
        int32_t jd, weekday;
        const char* date;
    };
    const std::vector<Case> cases = {
        {2299160, 5, "4/10/1582"}, {2299161, 6, "15/10/1582"}, {2397598, 2, "19/4/1852"},
        {2451545, 0, "1/1/2000"},  {2400000, 3, "16/11/1858"}, {1721424, 0, "1/1/1"},
        {1721423, 6, "31/12/0"},   {0, 2, "1/1/-4712"},        {-1, 1, "31/12/-4713"},
        {-2, 0, "30/12/-4713"},    {-3, 6, "29/12/-4713"},
    };
    for (const auto& c : cases) {
        w = western_date(c.jd);
        EXPECT_EQ(date(), c.date) << "JD " << c.jd;
        EXPECT_EQ(w.weekday_index, c.weekday) << "JD " << c.jd;
    }
}

// For 1 January 2000 the scaled product is 4000 x 36466 = 145864000, nine
// figures: leading digit at position 11.
TEST_F(CivilDay, GregorianProductMovesHighestFigure) {
    w = western_date(2451545);
    EXPECT_EQ(highest_figure, 11);
}

bool leap_julian(int64_t y) {
    return y % 4 == 0;  // astronomical years: 0, -4, -4712 are leap years
}
int64_t month_length(int64_t m, bool leap) {
    constexpr int64_t len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap ? 29 : len[m - 1];
}
// Julian day number of a Julian-calendar date: JD 0 is 1 January -4712;
// each year of Y = y + 4712 years before it has 365 days plus one for each
// leap year among them.
int64_t julian_calendar_jd(int64_t y, int64_t m, int64_t d) {
    const int64_t years = y + 4712;
    const int64_t t = years + 3;  // leap years among the first `years`: t / 4 rounded down
    const int64_t leap_years_before = t >= 0 ? t / 4 : -((-t + 3) / 4);
    int64_t jd = 365 * years + leap_years_before + d - 1;
    for (int64_t k = 1; k < m; ++k) jd += month_length(k, leap_julian(y));
    return jd;
}

// Every day of the Julian range, from about 7000 BC to 4 October 1582:
// a real date, whose Julian-calendar day count is the day itself, one
// weekday after the day before.
TEST_F(CivilDay, JulianRangeAgainstDayCount) {
    int32_t weekday = -1;
    for (int32_t jd = -800000; jd <= 2299160; ++jd) {
        w = western_date(jd);
        ASSERT_GE(w.month, 1) << jd;
        ASSERT_LE(w.month, 12) << jd;
        ASSERT_GE(w.day, 1) << jd;
        ASSERT_LE(w.day, month_length(w.month, leap_julian(w.year))) << jd;
        ASSERT_EQ(julian_calendar_jd(w.year, w.month, w.day), jd) << date();
        if (weekday >= 0) {
            ASSERT_EQ(w.weekday_index, (weekday + 1) % 7) << jd;
        }
        weekday = w.weekday_index;
    }
    w = western_date(0);
    EXPECT_EQ(w.weekday_index, 2) << "JD 0 is a Monday";
}

// Every Gregorian day from 15 October 1582 to the end of year 9999 against
// <chrono>: date and weekday.
TEST_F(CivilDay, GregorianRangeAgainstChrono) {
    using namespace std::chrono;
    constexpr int32_t unix_epoch_jd = 2440588;  // 1970-01-01
    const sys_days first = sys_days{year{1582} / October / 15};
    const sys_days last = sys_days{year{9999} / December / 31};
    ASSERT_EQ(first.time_since_epoch().count() + unix_epoch_jd, 2299161);
    for (sys_days day = first; day <= last; day += days{1}) {
        const auto jd = static_cast<int32_t>(day.time_since_epoch().count() + unix_epoch_jd);
        w = western_date(jd);
        const year_month_day ymd{day};
        ASSERT_EQ(w.year, static_cast<int>(ymd.year())) << jd;
        ASSERT_EQ(w.month, static_cast<int>(static_cast<unsigned>(ymd.month()))) << jd;
        ASSERT_EQ(w.day, static_cast<int>(static_cast<unsigned>(ymd.day()))) << jd;
        // chrono counts Sunday as 0; here Saturday is 0.
        ASSERT_EQ(w.weekday_index, static_cast<int>((weekday{day}.c_encoding() + 1) % 7)) << jd;
        ASSERT_EQ(weekday_of_jd(jd), w.weekday_index) << jd;
    }
}

// Stepping a day at a time gives what converting each day gives: across
// the switch from the Julian calendar and on to the end of year 10000
// (the last calendar file's days), every leap day and year end met.
TEST_F(CivilDay, DayAfterIsTheNextDaysDate) {
    WesternDate stepped = western_date(2299150);
    for (int32_t jd = 2299150; jd < 5376000; ++jd) {
        stepped = day_after(stepped, jd);
        ASSERT_TRUE(stepped == western_date(jd + 1)) << jd + 1;
    }
    EXPECT_TRUE(day_after(western_date(INT32_MAX - 1), INT32_MAX - 1) == western_date(INT32_MAX));
}

// Gregorian day count (proleptic, astronomical years) of a date, for days
// beyond <chrono>'s years.
int64_t gregorian_jd(int64_t y, int64_t m, int64_t d) {
    const int64_t a = m <= 2 ? 1 : 0;  // January and February count with the year before
    const int64_t yy = y - a, mm = m + 12 * a - 3;
    const int64_t era_days = 365 * yy + yy / 4 - yy / 100 + yy / 400;  // yy > 0 here
    return era_days + (153 * mm + 2) / 5 + d + 1721119;
}

// The ends of the int range give real dates and weekdays.
TEST_F(CivilDay, EndsOfTheIntRange) {
    ASSERT_EQ(gregorian_jd(2000, 1, 1), 2451545);
    for (int32_t jd : {INT32_MAX, INT32_MAX - 1, 536802342, 1000000000}) {
        w = western_date(jd);
        EXPECT_EQ(gregorian_jd(w.year, w.month, w.day), jd) << date();
        EXPECT_EQ(w.weekday_index, (int64_t{jd} - 2451545) % 7) << "1 January 2000 is a Saturday";
    }
    for (int32_t jd : {INT32_MIN, INT32_MIN + 1, -1000000000}) {
        w = western_date(jd);
        EXPECT_GE(w.month, 1);
        EXPECT_LE(w.month, 12);
        EXPECT_EQ(julian_calendar_jd(w.year, w.month, w.day), jd) << date();
        EXPECT_GE(w.weekday_index, 0);
        EXPECT_LT(w.weekday_index, 7);
    }
}

}  // namespace
