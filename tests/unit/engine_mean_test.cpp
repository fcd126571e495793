// SPDX-License-Identifier: MIT
// Mean weekday and mean sun: the worked values, and every lunation and
// lunar day factor (negative ones and the ends of the int range included)
// against the same product taken in whole smallest units.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/mean.h"
#include "engine/true_day.h"
#include "engine_testing.h"
#include "output/run_state.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace {

using engine_testing::EngineTest;
using engine_testing::show;

// A list in smallest units and back: 60, 60, 6 and r4 below a whole unit.
__int128 units(const List& l, int32_t r4) {
    return (((__int128{l[0]} * 60 + l[1]) * 60 + l[2]) * 6 + l[3]) * r4 + l[4];
}
List from_units(__int128 u, int32_t m, int32_t r4) {
    const __int128 cycle = __int128{m} * 21600 * r4;
    u %= cycle;
    if (u < 0) u += cycle;
    List l{};
    l[4] = static_cast<int32_t>(u % r4);
    u /= r4;
    l[3] = static_cast<int32_t>(u % 6);
    u /= 6;
    l[2] = static_cast<int32_t>(u % 60);
    u /= 60;
    l[1] = static_cast<int32_t>(u % 60);
    l[0] = static_cast<int32_t>(u / 60);
    return l;
}

using Mean = EngineTest;

TEST_F(Mean, WorkedMonths) {
    struct Case {
        int32_t n;
        const char* gza_dru;
        const char* nyi_dru;
    };
    const std::vector<Case> cases = {
        {0, "2;9,46,1,10", "0;16,51,3,18"},
        {1989, "1;30,2,1,16", "22;3,31,0,12"},
        // one month before the epoch: the epoch values less one month's gain
        {-1, "0;37,56,0,24", "25;5,53,0,36"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(mean_weekday_at(run.epoch, c.n)), c.gza_dru) << "lunation " << c.n;
        EXPECT_EQ(show(mean_sun_at(run.epoch, c.n)), c.nyi_dru) << "lunation " << c.n;
    }
}

TEST_F(Mean, WorkedLunarDays) {
    struct Case {
        int32_t d;
        const char* tshes_gza;
        const char* tshes_nyi;
    };
    const std::vector<Case> cases = {
        {0, "0;0,0,0,0", "0;0,0,0,0"},
        {1, "0;59,3,0,30", "0;4,21,5,26"},
        {30, "1;31,33,2,20", "2;10,58,2,20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(weekday_gain(run.epoch, c.d)), c.tshes_gza) << "lunar day " << c.d;
        EXPECT_EQ(show(sun_gain(run.epoch, c.d)), c.tshes_nyi) << "lunar day " << c.d;
    }
    EXPECT_EQ(show(sun_gain(run.epoch, 30)), show(run.epoch.nyi_dru_add))
        << "thirty lunar days make one lunar month of the sun";
}

// Year 2013, month 1: the mean values at the end of lunar days 0, 1 and 15.
TEST_F(Mean, MeanValuesOf2013Month1) {
    struct Case {
        int32_t d;
        const char* gza_bar;
        const char* nyi_bar;
    };
    const std::vector<Case> cases = {
        {0, "1;30,2,1,16", "22;3,31,0,12"},  // the mean new moon: gza_dru, nyi_dru
        {1, "2;29,5,2,2", "22;7,53,0,0"},
        {15, "2;15,48,5,26", "23;9,0,1,22"},
    };
    const MonthStart month = month_start(run.epoch, 1989);
    for (const auto& c : cases) {
        const TrueDay day = true_day(run.epoch, month, c.d);
        EXPECT_EQ(show(day.gza_bar), c.gza_bar) << "lunar day " << c.d;
        EXPECT_EQ(show(day.nyi_bar), c.nyi_bar) << "lunar day " << c.d;
    }
}

// Every factor gives factor x gain (+ epoch) reduced modulo the cycle; a
// negative factor included, and INT32_MIN, whose negation is no int.
TEST_F(Mean, ProductsAgainstSmallestUnits) {
    const int32_t factors[] = {INT32_MIN, INT32_MIN + 1, -2000000, -14200,   -1,       0, 1, 29, 30,
                               99,        14200,         123456,   99999999, INT32_MAX};
    for (int32_t n : factors) {
        const Epoch& e = run.epoch;
        const auto gza = units(run.epoch.gza_dru_add, 44) * n + units(run.epoch.gza_dru_epoch, 44);
        const auto nyi = units(run.epoch.nyi_dru_add, 38) * n + units(run.epoch.nyi_dru_epoch, 38);
        EXPECT_EQ(show(mean_weekday_at(e, n)), show(from_units(gza, 7, 44))) << n;
        EXPECT_EQ(show(mean_sun_at(e, n)), show(from_units(nyi, 27, 38))) << n;
        EXPECT_EQ(show(weekday_gain(e, n)), show(from_units(units(e.tshes_gza_add, 44) * n, 7, 44)))
            << n;
        EXPECT_EQ(show(sun_gain(e, n)), show(from_units(units(e.tshes_nyi_add, 38) * n, 27, 38)))
            << n;
    }
}

// A month that is not doubled, set up twice, gives the same values.
TEST_F(Mean, PrepareMonthTwice) {
    run.tib_year = 2013;
    run.tib_month = 1;
    prepare_month(run);
    const RunState first = run;
    prepare_month(run);
    EXPECT_EQ(run.zla_dag, first.zla_dag);
    EXPECT_EQ(run.lunation, first.lunation);
    EXPECT_EQ(run.cor_month, first.cor_month);
    EXPECT_EQ(run.leap_pending, 0);
    EXPECT_EQ(run.gza_dru, first.gza_dru);
    EXPECT_EQ(run.nyi_dru, first.nyi_dru);
    EXPECT_EQ(run.ril_cha, first.ril_cha);
}

}  // namespace
