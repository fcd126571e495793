// SPDX-License-Identifier: MIT
// Lunation, doubled months and the moon's anomaly: the worked months
// around the epoch, the doubled month 5 of 1854 walked forwards, the
// anomaly's wrap, months outside 1..12 and dates before the epoch.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/mean.h"
#include "engine/month.h"
#include "engine_testing.h"
#include "output/run_state.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace {

using engine_testing::EngineTest;

constexpr const Epoch& epoch = epoch_1852;

std::string pair(const std::array<int32_t, 2>& p) {
    return std::to_string(p[0]) + ";" + std::to_string(p[1]);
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
    for (const auto& c : cases)
        EXPECT_EQ(pair(lunation_of(epoch, c.year, c.month)), c.zla_dag) << c.year << "/" << c.month;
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
    for (const auto& c : cases)
        EXPECT_EQ(pair(anomaly_at(epoch, c.n)), c.ril_cha) << "lunation " << c.n;
}

// Two steps and one 126th per lunation, within 0..27 and 0..125, for
// every lunation of the calendar and its neighbours before the epoch.
TEST_F(MonthCount, AnomalyAdvancesByTwoStepsAndOne126th) {
    const auto first = anomaly_at(epoch, -2000);
    int32_t total = first[0] * 126 + first[1];
    for (int32_t n = -1999; n <= 100000; ++n) {
        const auto ril_cha = anomaly_at(epoch, n);
        ASSERT_GE(ril_cha[0], 0);
        ASSERT_LT(ril_cha[0], 28);
        ASSERT_GE(ril_cha[1], 0);
        ASSERT_LT(ril_cha[1], 126);
        const int32_t next = ril_cha[0] * 126 + ril_cha[1];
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
        const MonthTurn turn = adjust_month(c.zla0, c.zla1, c.leap, c.month);
        EXPECT_EQ(turn.lunation, c.want_zla0) << c.zla0 << ";" << c.zla1 << " leap " << c.leap;
        EXPECT_EQ(turn.leap_pending, c.want_leap);
        EXPECT_EQ(turn.cor_month, c.want_cor);
    }
}

// Month walks across the doubled months 5 of 1854 and 1 of 1857: the
// intercalary half first, then at the next step (same month number, no new
// lunation) the regular one.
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
        RunState r = run;
        r.tib_year = walk[0].year;
        r.tib_month = walk[0].month;
        r.leap_pending = 0;
        for (const auto& s : walk) {
            ASSERT_EQ(r.tib_year, s.year);
            ASSERT_EQ(r.tib_month, s.month);
            prepare_month(r);
            EXPECT_EQ(pair(r.zla_dag), s.zla_dag) << s.year << "/" << s.month;
            EXPECT_EQ(r.cor_month, s.cor_month);
            EXPECT_EQ(r.leap_pending, s.leap_pending);
            EXPECT_EQ(r.lunation, r.zla_dag[0]);
            EXPECT_EQ(month_start_of(r), month_start(epoch, r.lunation));
            if (s.ril_cha) {
                EXPECT_EQ(pair(r.ril_cha), s.ril_cha);
            }
            // The month step of the dialogues.
            if (r.leap_pending == 0) ++r.tib_month;
            if (r.tib_month > 12) {
                r.tib_month = 1;
                ++r.tib_year;
            }
        }
    }
}

// The rule the library counts lunations by is the one the month walk
// takes: b months after the epoch month, for every month of the calendar.
TEST_F(MonthCount, IntercalationIsTheMonthCount) {
    for (int64_t b = 0; b < 12 * 8200; ++b) {
        const Intercalation i = intercalation(epoch, b);
        const auto year = static_cast<int32_t>(1852 + (b + 2) / 12);
        const auto month = static_cast<int32_t>((b + 2) % 12 + 1);
        ASSERT_EQ(lunation_of(epoch, year, month),
                  (std::array<int32_t, 2>{static_cast<int32_t>(i.lunation), i.index}))
            << b;
    }
}

// Month 1 of 1852 comes before the epoch month: 0;0 is read as the
// intercalary half of a doubled month.
TEST_F(MonthCount, BeforeTheEpochMonth) {
    run.tib_year = 1852;
    run.tib_month = 1;
    prepare_month(run);
    EXPECT_EQ(pair(run.zla_dag), "-1;0");
    EXPECT_EQ(run.lunation, -1);
    EXPECT_EQ(run.cor_month, -1);
    EXPECT_EQ(run.leap_pending, 1);
    EXPECT_EQ(pair(run.ril_cha), "26;71");
}

// Months 0 and 13 are not rejected: month 0 is month 12 of the year before
// and month 13 month 1 of the next.
TEST_F(MonthCount, MonthsZeroAndThirteen) {
    const auto month0 = lunation_of(epoch, 2014, 0);
    EXPECT_EQ(month0, lunation_of(epoch, 2013, 12));
    EXPECT_EQ(pair(lunation_of(epoch, 2012, 13)), "1989;39");

    ASSERT_FALSE(doubles_month(month0[1])) << "month 12 of 2013 is not doubled";
    EXPECT_EQ(adjust_month(month0[0], month0[1], 0, 0).cor_month, 12);
}

// Years and months far from the epoch give some lunation without an
// overflow (the sanitizer build checks); the anomaly stays in range.
TEST_F(MonthCount, WildDates) {
    const int32_t values[] = {INT32_MIN, INT32_MIN + 1, -1000000,      -1,       0, 1, 12, 13, 1852,
                              9999,      1000000,       INT32_MAX - 1, INT32_MAX};
    for (int32_t year : values) {
        for (int32_t month : values) {
            for (int32_t leap : {0, 1}) {
                run.tib_year = year;
                run.tib_month = month;
                run.leap_pending = leap;
                prepare_month(run);
                ASSERT_GE(run.zla_dag[1], 0);
                ASSERT_LT(run.zla_dag[1], 65);
                ASSERT_GE(run.ril_cha[0], 0);
                ASSERT_LT(run.ril_cha[0], 28);
                ASSERT_GE(run.ril_cha[1], 0);
                ASSERT_LT(run.ril_cha[1], 126);
            }
        }
    }
    // Lunations at the ends of the int range.
    for (int32_t n : {INT32_MIN, INT32_MIN + 1, INT32_MAX}) {
        adjust_month(n, 0, 0, 1);
        adjust_month(n, 1, 1, 1);
        const auto ril_cha = anomaly_at(epoch, n);
        EXPECT_LT(ril_cha[0], 28);
        EXPECT_LT(ril_cha[1], 126);
    }
}

}  // namespace
