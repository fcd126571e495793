// SPDX-License-Identifier: MIT
// Every month from the epoch month to the year 3000, walked as the
// dialogues walk them, and every lunar day 0 to 30 of each: the properties
// that tie the month count, the true weekday and the civil day together.
#include <gtest/gtest.h>

#include <string>

#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/state.h"
#include "engine/true_day.h"
#include "engine_testing.h"

namespace {

using engine_testing::console_of;
using engine_testing::show;
using engine_testing::within_radices;

using Span = engine_testing::EngineTest;

// The month step of the dialogues: the month number goes on only while no
// doubled month is pending, and a month above 12 is month 1 of the next year.
void next_month() {
    if (cs.leap_pending == 0) ++cs.tib_month;
    if (cs.tib_month > 12) {
        cs.tib_month = 1;
        ++cs.tib_year;
    }
}

TEST_F(Span, EpochMonthToYear3000) {
    cs.tib_year = 1852;
    cs.tib_month = 3;
    cs.leap_pending = 0;
    int32_t months = 0, doubled = 0;
    const std::string out = console_of([&] {
        for (int32_t expected_count = 0; cs.tib_year <= 3000; ++expected_count, next_month()) {
            prepare_month();
            ++months;
            ASSERT_EQ(cs.month_count, expected_count) << cs.tib_year << "/" << cs.tib_month;
            if (cs.cor_month < 0) ++doubled;
            ASSERT_EQ(cs.cor_month < 0, cs.leap_pending == 1);
            ASSERT_TRUE(cs.ril_cha[0] >= 0 && cs.ril_cha[0] < 28 && cs.ril_cha[1] >= 0 &&
                        cs.ril_cha[1] < 126);
            int32_t previous_jd = 0;
            for (int32_t d = 0; d <= 30; ++d) {
                cs.tib_day = d;
                calc_true_day(d);
                calc_spyi_zhag();
                ASSERT_TRUE(within_radices(cs.nyi_dag, 27, 38)) << show(cs.nyi_dag);
                ASSERT_TRUE(within_radices(cs.gza_dag, 7, 44)) << show(cs.gza_dag);
                const int32_t shift = (cs.gza_dag[0] - cs.gza_bar[0] + 7) % 7;
                ASSERT_TRUE(shift == 0 || shift == 1 || shift == 6)
                    << cs.tib_year << "/" << cs.tib_month << "/" << d << ": " << show(cs.gza_bar)
                    << " -> " << show(cs.gza_dag);
                ASSERT_EQ(cs.weekday_index, cs.gza_dag[0]) << cs.tib_year << "/" << d;
                if (d > 0) {
                    ASSERT_GE(cs.julian_day, previous_jd) << cs.tib_year << "/" << d;
                    ASSERT_LE(cs.julian_day, previous_jd + 2) << cs.tib_year << "/" << d;
                }
                previous_jd = cs.julian_day;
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
