// SPDX-License-Identifier: MIT
// Every month from the epoch month to the year 3000, walked as the
// dialogues walk them, and every lunar day 0 to 30 of each: the properties
// that tie the lunation, the true weekday and the civil day together.
#include <gtest/gtest.h>

#include <string>

#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/true_day.h"
#include "engine_testing.h"
#include "output/run_state.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace {

using engine_testing::console_of;
using engine_testing::show;
using engine_testing::within_radices;

using Span = engine_testing::EngineTest;

// The month step of the dialogues: the month number goes on only while no
// doubled month is pending, and a month above 12 is month 1 of the next year.
void next_month(RunState& run) {
    if (run.leap_pending == 0) ++run.tib_month;
    if (run.tib_month > 12) {
        run.tib_month = 1;
        ++run.tib_year;
    }
}

TEST_F(Span, EpochMonthToYear3000) {
    run.tib_year = 1852;
    run.tib_month = 3;
    run.leap_pending = 0;
    int32_t months = 0, doubled = 0;
    const std::string out = console_of([&] {
        for (int32_t expected_count = 0; run.tib_year <= 3000; ++expected_count, next_month(run)) {
            prepare_month(run);
            ++months;
            ASSERT_EQ(run.lunation, expected_count) << run.tib_year << "/" << run.tib_month;
            if (run.cor_month < 0) ++doubled;
            ASSERT_EQ(run.cor_month < 0, run.leap_pending == 1);
            ASSERT_TRUE(run.ril_cha[0] >= 0 && run.ril_cha[0] < 28 && run.ril_cha[1] >= 0 &&
                        run.ril_cha[1] < 126);
            int32_t previous_jd = 0;
            for (int32_t d = 0; d <= 30; ++d) {
                calc_lunar_day(run, d);
                ASSERT_TRUE(within_radices(run.lunar.nyi_dag, 27, 38)) << show(run.lunar.nyi_dag);
                ASSERT_TRUE(within_radices(run.lunar.gza_dag, 7, 44)) << show(run.lunar.gza_dag);
                const int32_t shift = (run.lunar.gza_dag[0] - run.lunar.gza_bar[0] + 7) % 7;
                ASSERT_TRUE(shift == 0 || shift == 1 || shift == 6)
                    << run.tib_year << "/" << run.tib_month << "/" << d << ": "
                    << show(run.lunar.gza_bar) << " -> " << show(run.lunar.gza_dag);
                ASSERT_EQ(run.weekday_index, run.lunar.gza_dag[0]) << run.tib_year << "/" << d;
                if (d > 0) {
                    ASSERT_GE(run.julian_day, previous_jd) << run.tib_year << "/" << d;
                    ASSERT_LE(run.julian_day, previous_jd + 2) << run.tib_year << "/" << d;
                }
                previous_jd = run.julian_day;
            }
        }
    });
    EXPECT_EQ(out, "") << "no step reports a fault over the whole span";
    // 1149 years of 12 months, less the two months before the epoch month,
    // and two doubled month numbers in every 65.
    EXPECT_EQ(months, 1149 * 12 - 2 + doubled);
    EXPECT_NEAR(doubled, (1149 * 12 - 2) * 2 / 65, 1);
}

}  // namespace
