// SPDX-License-Identifier: MIT
// True sun and true weekday: every intermediate value of 2013 month 1 day
// 1, the worked days of that month, the equations at the edges of their
// table steps, and lunar days outside 0..30.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "arith/figures.h"
#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/true_day.h"
#include "engine/true_day_trace.h"
#include "engine_testing.h"

using namespace tsurphu::core;

namespace {

using engine_testing::console_of;
using engine_testing::show;
using engine_testing::within_radices;

// Sun's and moon's equation tables as printed: start of each step, in
// sixtieths (the moon's table in sixtieths of a day).
constexpr int32_t sun_start[7] = {0, 6, 10, 11, 10, 6, 0};  // step 6 is step 0 again
constexpr int32_t moon_start[15] = {0, 5, 10, 15, 19, 22, 24, 25, 24, 22, 19, 15, 10, 5, 0};

constexpr const Epoch& epoch = epoch_1852;

// Year 2013, month 1 (lunation 1989, ril_cha 18;45).
const MonthStart month_2013 = month_start(epoch, 1989);

// The mean weekday and sun at the end of lunar day d of 2013 month 1.
struct MeanDay {
    List5 gza_bar{}, nyi_bar{};
};
MeanDay mean_day_2013(int32_t d) {
    MeanDay m;
    add_gen(m.gza_bar, month_2013.gza_dru, weekday_gain(epoch, d), 7, epoch_gza_frac);
    add_gen(m.nyi_bar, month_2013.nyi_dru, sun_gain(epoch, d), 27, epoch_nyi_frac);
    return m;
}

using TrueDayTest = engine_testing::EngineTest;

TEST_F(TrueDayTest, SunOf2013Month1Day1) {
    ASSERT_EQ(month_2013.ril_cha, (std::array<int32_t, 2>{18, 45}));
    const MeanDay m = mean_day_2013(1);
    ASSERT_EQ(show(m.nyi_bar), "22;7,53,0,0");
    SunTrace t;
    const TrueSun sun = true_sun_traced(m.nyi_bar, &t);
    const SunCorrection& c = sun.correction;
    EXPECT_EQ(show(t.anomaly), "15;22,53,0,0");
    EXPECT_EQ(t.anomaly_x, 922);
    EXPECT_EQ(show(t.half), "1;52,53,0,0");
    EXPECT_EQ(t.x, 112);
    EXPECT_TRUE(c.added);
    EXPECT_EQ(t.q, 0);
    EXPECT_EQ(t.r, 112);
    EXPECT_EQ(show(t.fraction_raw), "0;0,40638,0,0");
    EXPECT_EQ(show(t.fraction_divided), "0;0,301,0,5");
    EXPECT_EQ(show(t.fraction), "0;5,1,0,5");
    EXPECT_EQ(show(c.amount), "0;5,1,0,5");
    EXPECT_EQ(show(t.correction), "0;5,1,0,5");
    EXPECT_EQ(show(sun.nyi_dag), "22;12,54,0,5");
}

TEST_F(TrueDayTest, MoonOf2013Month1Day1) {
    const MeanDay m = mean_day_2013(1);
    const SunCorrection sun = true_sun_of(m.nyi_bar).correction;
    ASSERT_EQ(show(m.gza_bar), "2;29,5,2,2");
    MoonTrace t;
    const List5 gza_dag = true_weekday_traced(m.gza_bar, month_2013.ril_cha, 1, sun, &t);
    EXPECT_EQ(t.a, 19);
    EXPECT_EQ(t.q, 5);
    EXPECT_FALSE(t.first_half);
    EXPECT_EQ(t.v, 2702);
    EXPECT_EQ(t.e, 11322);
    EXPECT_EQ(show(t.l1), "0;0,42,5,14");
    EXPECT_EQ(show(t.l3), "0;22,42,5,14");
    EXPECT_EQ(show(t.t), "2;6,22,2,32");
    EXPECT_EQ(show(t.t38), "2;6,22,2,27");
    EXPECT_EQ(show(t.t_sun), "2;11,23,2,32");
    EXPECT_EQ(show(gza_dag), "2;11,23,2,37");
    EXPECT_EQ(gza_dag[5], 0) << "a five-place result leaves place 5 alone";
}

// Days 1 and 15 as worked out by hand; days 2 and 3 from the reference run
// of the explorer (tests/fixtures/explorer-2013.out).
TEST_F(TrueDayTest, WorkedDaysOf2013Month1) {
    struct Case {
        int32_t d;
        const char* gza_bar;
        const char* nyi_bar;
        const char* gza_dag;
        const char* nyi_dag;
    };
    const std::vector<Case> cases = {
        {1, "2;29,5,2,2", "22;7,53,0,0", "2;11,23,2,37", "22;12,54,0,5"},
        {2, "3;28,8,2,32", "22;12,14,5,26", "3;8,59,3,41", "22;17,27,3,25"},
        {3, "4;27,11,3,18", "22;16,36,5,14", "4;7,57,2,2", "22;22,1,1,7"},
        {15, "2;15,48,5,26", "23;9,0,1,22", "2;45,41,3,26", "23;16,9,3,23"},
    };
    for (const auto& c : cases) {
        const TrueDay day = true_day(epoch, month_2013, c.d);
        EXPECT_EQ(show(day.gza_bar), c.gza_bar) << "lunar day " << c.d;
        EXPECT_EQ(show(day.nyi_bar), c.nyi_bar) << "lunar day " << c.d;
        EXPECT_EQ(show(day.gza_dag), c.gza_dag) << "lunar day " << c.d;
        EXPECT_EQ(show(day.nyi_dag), c.nyi_dag) << "lunar day " << c.d;
    }
}

// The widest big number of a lunar day in 2013 is the moon's product
// v x 15840 = 2702 x 15840 = 42799680: eight figures, leading digit at
// position 12.
TEST_F(TrueDayTest, MoonProductMovesHighestFigure) {
    const MeanDay m = mean_day_2013(1);
    const SunCorrection sun = true_sun_of(m.nyi_bar).correction;
    highest_figure = 20;
    true_weekday_of(m.gza_bar, month_2013.ril_cha, 1, sun);
    EXPECT_EQ(highest_figure, 12);
}

// An anomaly at the start of step q (x = 135 q sixtieths, in either half
// of the circle) gives exactly the table's start value as the correction,
// subtracted in the first half and added in the second.
TEST_F(TrueDayTest, SunAtStepBoundaries) {
    for (int32_t second_half = 0; second_half < 2; ++second_half) {
        for (int32_t q = 0; q < 6; ++q) {
            const int32_t at = (405 + 135 * q + 810 * second_half) % 1620;  // sixtieths of S
            const List5 s = {at / 60, at % 60, 0, 0, 0, 0};
            SunTrace t;
            const TrueSun sun = true_sun_traced(s, &t);
            const SunCorrection& c = sun.correction;
            EXPECT_EQ(t.q, q);
            EXPECT_EQ(t.r, 0);
            EXPECT_EQ(c.added, second_half == 1);
            EXPECT_EQ(show(c.amount), show({0, sun_start[q], 0, 0, 0, 0})) << "step " << q;
            const int32_t want = (at + (second_half ? sun_start[q] : 1620 - sun_start[q])) % 1620;
            EXPECT_EQ(show(sun.nyi_dag), show({want / 60, want % 60, 0, 0, 0, 0}))
                << "step " << q << " half " << second_half;
        }
    }
    // 6;45 exactly: no anomaly and no correction; 20;15: half the circle.
    const List5 apogee = {6, 45, 0, 0, 0, 0};
    EXPECT_FALSE(true_sun_of(apogee).correction.added);
    EXPECT_EQ(true_sun_of(apogee).nyi_dag, apogee);
    const List5 perigee = {20, 15, 0, 0, 0, 0};
    EXPECT_TRUE(true_sun_of(perigee).correction.added);
    EXPECT_EQ(true_sun_of(perigee).nyi_dag, perigee);
}

// The moon's correction at the start of step q (ril_cha[1] 0, lunar day 0)
// is the table's start value; with ril_cha[1] 125 and lunar day 30 the
// fraction run is exactly one step, the correction is the next step's start
// and a takes no carry.
TEST_F(TrueDayTest, MoonAtStepEnds) {
    const SunCorrection none{{}, true};
    for (int32_t half = 0; half < 2; ++half) {
        for (int32_t q = 0; q < 14; ++q) {
            const List5 g = {3, 0, 0, 0, 0, 0};
            MoonTrace t;
            true_weekday_traced(g, {q + 14 * half, 0}, 0, none, &t);
            EXPECT_EQ(t.q, q);
            EXPECT_EQ(t.first_half, half == 0);
            EXPECT_EQ(show(t.l3), show({0, moon_start[q], 0, 0, 0, 0}));

            const std::array<int32_t, 2> ril_cha = {(q + 14 * half + 28 - 30 % 28) % 28, 125};
            const List5 gza_dag = true_weekday_traced(g, ril_cha, 30, none, &t);
            EXPECT_EQ(t.a, ril_cha[0] + 30);
            EXPECT_EQ(t.q, q);
            EXPECT_EQ(t.first_half, half == 0);
            EXPECT_EQ(show(t.l3), show({0, moon_start[q + 1], 0, 0, 0, 0})) << "step " << q;
            // G -/+ the correction, which is a whole number of sixtieths.
            const int32_t want = (3 * 60 + (half == 0 ? moon_start[q + 1] : -moon_start[q + 1]));
            EXPECT_EQ(show(gza_dag), show({want / 60, want % 60, 0, 0, 0, 0}));
        }
    }
}

// Lunar days outside 0..30 (only a typed date gives them) read the tables
// inside their steps, with no overflow (the sanitizer build checks): a
// negative day takes the residue of a modulo 14 and the rounded-down half.
TEST_F(TrueDayTest, LunarDaysOutsideTheMonth) {
    MoonTrace t;
    true_weekday_traced(List5{}, {0, 0}, -1, SunCorrection{}, &t);
    EXPECT_EQ(t.a, -1);
    EXPECT_EQ(t.q, 13);
    EXPECT_FALSE(t.first_half);
    true_weekday_traced(List5{}, {0, 0}, -15, SunCorrection{}, &t);
    EXPECT_EQ(t.q, 13);
    EXPECT_TRUE(t.first_half);

    const int32_t days[] = {INT32_MIN, INT32_MIN + 1, -1000000,       -29,      -1, 31,
                            99,        100000,        INT32_MAX - 30, INT32_MAX};
    for (int32_t d : days) {
        TrueDay day;
        WesternDate w{};
        console_of([&] {
            day = true_day(epoch, month_2013, d);
            w = western_date(day_number(epoch, month_2013.lunation, d, day.gza_dag[0]).julian_day);
        });
        EXPECT_TRUE(within_radices(day.nyi_dag, 27, 38)) << d << ": " << show(day.nyi_dag);
        EXPECT_GE(day.gza_dag[0], 0) << d;
        EXPECT_LT(day.gza_dag[0], 7) << d;
        EXPECT_GE(w.weekday_index, 0);
        EXPECT_LT(w.weekday_index, 7);
        EXPECT_GE(w.month, 1);
        EXPECT_LE(w.month, 12);
    }
}

}  // namespace
