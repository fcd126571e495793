// SPDX-License-Identifier: MIT
// Month count, doubled months and the moon's anomaly: the worked months
// around the epoch, the doubled month 5 of 1854 walked forwards, the
// anomaly's wrap, months outside 1..12 and dates before the epoch.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/mean.h"
#include "engine/month.h"
#include "engine/state.h"
#include "engine_testing.h"

namespace {

using engine_testing::EngineTest;

std::string zla() {
    return std::to_string(cs.zla_dag[0]) + ";" + std::to_string(cs.zla_dag[1]);
}
std::string ril() {
    return std::to_string(cs.ril_cha[0]) + ";" + std::to_string(cs.ril_cha[1]);
}

using MonthCount = EngineTest;

TEST_F(MonthCount, WorkedMonths) {
    struct Case {
        int32_t year, month;
        const char* zla_dag;
    };
    const std::vector<Case> cases = {
        {1852, 3, "0;14"}, {1852, 4, "1;16"}, {1854, 4, "25;64"},    {1854, 5, "27;1"},
        {1854, 6, "28;3"}, {1857, 1, "60;0"}, {2013, 1, "1989;39"},  {1852, 1, "0;0"},
        {1852, 2, "0;0"},  {1800, 7, "0;0"},  {2012, 13, "1989;39"},  // month 13 is month 1 of the
                                                                      // next year
    };
    for (const auto& c : cases) {
        cs.zla_dag = {engine_testing::sentinel, engine_testing::sentinel};
        calc_zla_dag(c.year, c.month);
        EXPECT_EQ(zla(), c.zla_dag) << c.year << "/" << c.month;
    }
}

TEST_F(MonthCount, Anomaly) {
    struct Case {
        int32_t n;
        const char* ril_cha;
    };
    const std::vector<Case> cases = {
        {0, "0;72"},
        {26, "24;98"},
        {27, "26;99"},
        {53, "22;125"},
        {54, "25;0"},
        {1989, "18;45"},
        {-1, "26;71"},
        // x = n - 54 reaches -126 at n = -72: the fraction wraps below zero
        {-72, "24;0"},
        {-73, "21;125"},
    };
    for (const auto& c : cases) {
        cs.ril_cha = {engine_testing::sentinel, engine_testing::sentinel};
        calc_ril_cha(c.n);
        EXPECT_EQ(ril(), c.ril_cha) << "month count " << c.n;
    }
}

// Two steps and one 126th per month count, within 0..27 and 0..125, for
// every month count of the calendar and its neighbours before the epoch.
TEST_F(MonthCount, AnomalyAdvancesByTwoStepsAndOne126th) {
    calc_ril_cha(-2000);
    int32_t total = cs.ril_cha[0] * 126 + cs.ril_cha[1];
    for (int32_t n = -1999; n <= 100000; ++n) {
        calc_ril_cha(n);
        ASSERT_GE(cs.ril_cha[0], 0);
        ASSERT_LT(cs.ril_cha[0], 28);
        ASSERT_GE(cs.ril_cha[1], 0);
        ASSERT_LT(cs.ril_cha[1], 126);
        const int32_t next = cs.ril_cha[0] * 126 + cs.ril_cha[1];
        ASSERT_EQ((next - total + 28 * 126) % (28 * 126), 2 * 126 + 1) << n;
        total = next;
    }
}

TEST_F(MonthCount, AdjustMonth) {
    struct Case {
        int32_t zla0, zla1, leap, month;
        int32_t want_zla0, want_leap, want_cor;
    };
    const std::vector<Case> cases = {
        {27, 1, 0, 5, 26, 1, -5},                            // intercalary half of a doubled month
        {26, 1, 1, 5, 27, 0, 5},                             // its regular half
        {60, 0, 0, 1, 59, 1, -1},                            // index 0 doubles too
        {25, 64, 0, 4, 25, 0, 4},  {25, 2, 1, 4, 25, 1, 4},  // not doubled: unchanged
        {25, 30, 0, 0, 25, 0, 12},                           // month 0 shows as 12
        {0, 0, 0, 0, -1, 1, 0},                              // a doubled month 0 stays 0
    };
    for (const auto& c : cases) {
        cs.zla_dag = {c.zla0, c.zla1};
        cs.leap_pending = c.leap;
        cs.tib_month = c.month;
        adjust_month();
        EXPECT_EQ(cs.zla_dag[0], c.want_zla0) << c.zla0 << ";" << c.zla1 << " leap " << c.leap;
        EXPECT_EQ(cs.zla_dag[1], c.zla1);
        EXPECT_EQ(cs.leap_pending, c.want_leap);
        EXPECT_EQ(cs.cor_month, c.want_cor);
        EXPECT_EQ(cs.tib_month, c.month);
    }
}

// Month walks across the doubled months 5 of 1854 and 1 of 1857: the
// intercalary half first, then at the next step (same month number, no new
// month count) the regular one.
TEST_F(MonthCount, DoubledMonthsWalkedForwards) {
    struct Step {
        int32_t year, month;  // tib_year, tib_month at the set-up
        const char* zla_dag;
        int32_t cor_month, leap_pending;
        const char* ril_cha;  // nullptr: not worked out
    };
    const std::vector<std::vector<Step>> walks = {
        {
            {1854, 4, "25;64", 4, 0, nullptr},
            {1854, 5, "26;1", -5, 1, "24;98"},
            {1854, 5, "27;1", 5, 0, "26;99"},
            {1854, 6, "28;3", 6, 0, nullptr},
        },
        {
            {1856, 12, "58;63", 12, 0, nullptr},
            {1857, 1, "59;0", -1, 1, nullptr},
            {1857, 1, "60;0", 1, 0, nullptr},
            {1857, 2, "61;2", 2, 0, nullptr},
        },
    };
    for (const auto& walk : walks) {
        cs.tib_year = walk[0].year;
        cs.tib_month = walk[0].month;
        cs.leap_pending = 0;
        for (const auto& s : walk) {
            ASSERT_EQ(cs.tib_year, s.year);
            ASSERT_EQ(cs.tib_month, s.month);
            prepare_month();
            EXPECT_EQ(zla(), s.zla_dag) << s.year << "/" << s.month;
            EXPECT_EQ(cs.cor_month, s.cor_month);
            EXPECT_EQ(cs.leap_pending, s.leap_pending);
            EXPECT_EQ(cs.month_count, cs.zla_dag[0]);
            if (s.ril_cha) {
                EXPECT_EQ(ril(), s.ril_cha);
            }
            // The month step of the dialogues.
            if (cs.leap_pending == 0) ++cs.tib_month;
            if (cs.tib_month > 12) {
                cs.tib_month = 1;
                ++cs.tib_year;
            }
        }
    }
}

// Month 1 of 1852 comes before the epoch month: 0;0 is read as the
// intercalary half of a doubled month.
TEST_F(MonthCount, BeforeTheEpochMonth) {
    cs.tib_year = 1852;
    cs.tib_month = 1;
    prepare_month();
    EXPECT_EQ(zla(), "-1;0");
    EXPECT_EQ(cs.month_count, -1);
    EXPECT_EQ(cs.cor_month, -1);
    EXPECT_EQ(cs.leap_pending, 1);
    EXPECT_EQ(ril(), "26;71");
}

// Months 0 and 13 are not rejected: month 0 is month 12 of the year before
// and month 13 month 1 of the next.
TEST_F(MonthCount, MonthsZeroAndThirteen) {
    calc_zla_dag(2014, 0);
    const auto month0 = cs.zla_dag;
    calc_zla_dag(2013, 12);
    EXPECT_EQ(month0, cs.zla_dag);
    calc_zla_dag(2012, 13);
    EXPECT_EQ(zla(), "1989;39");

    cs.tib_month = 0;
    cs.zla_dag = month0;
    ASSERT_GT(cs.zla_dag[1], 1) << "month 12 of 2013 is not doubled";
    adjust_month();
    EXPECT_EQ(cs.cor_month, 12);
}

// Years and months far from the epoch give some month count without an
// overflow (the sanitizer build checks); the anomaly stays in range.
TEST_F(MonthCount, WildDates) {
    const int32_t values[] = {INT32_MIN, INT32_MIN + 1, -1000000,      -1,       0, 1, 12, 13, 1852,
                              9999,      1000000,       INT32_MAX - 1, INT32_MAX};
    for (int32_t year : values) {
        for (int32_t month : values) {
            for (int32_t leap : {0, 1}) {
                cs.tib_year = year;
                cs.tib_month = month;
                cs.leap_pending = leap;
                prepare_month();
                ASSERT_GE(cs.zla_dag[1], 0);
                ASSERT_LT(cs.zla_dag[1], 65);
                ASSERT_GE(cs.ril_cha[0], 0);
                ASSERT_LT(cs.ril_cha[0], 28);
                ASSERT_GE(cs.ril_cha[1], 0);
                ASSERT_LT(cs.ril_cha[1], 126);
            }
        }
    }
    // Month counts at the ends of the int range.
    for (int32_t n : {INT32_MIN, INT32_MIN + 1, INT32_MAX}) {
        cs.zla_dag = {n, 0};
        cs.leap_pending = 0;
        adjust_month();
        cs.zla_dag = {n, 1};
        cs.leap_pending = 1;
        adjust_month();
        calc_ril_cha(n);
        EXPECT_LT(cs.ril_cha[0], 28);
        EXPECT_LT(cs.ril_cha[1], 126);
    }
}

}  // namespace
