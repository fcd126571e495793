// SPDX-License-Identifier: MIT
// Where a lunar day ends, as a value: the same true sun, true weekday and
// civil day as the whole lunar day, over months spread across the supported
// years and every lunar day of each, the state left alone, and the whole
// day computed instead while the products left out could still widen
// highest_figure.
#include <gtest/gtest.h>

#include <optional>

#include "arith/figures.h"
#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/state.h"
#include "engine/true_day.h"
#include "engine_testing.h"

namespace {

using engine_testing::filled;
using engine_testing::show;

class DayEnd : public engine_testing::EngineTest {
  protected:
    void month(int32_t year, int32_t m) {
        cs.tib_year = year;
        cs.tib_month = m;
        cs.leap_pending = 0;
        prepare_month();
    }
};

TEST_F(DayEnd, SameEndAsTheWholeLunarDay) {
    int compared = 0;
    for (int32_t year = 1853; year <= 9999; year += 37) {
        for (int32_t m = 1; m <= 12; m += 5) {
            month(year, m);
            const MonthMeans means = month_means();
            for (int32_t d = 0; d <= 30; ++d) {
                calc_lunar_day(d);
                const CalcState whole = cs;
                const int figure = highest_figure;

                cs.nyi_dag = filled();
                cs.gza_dag = filled();
                cs.spyi_zhag = cs.julian_day = cs.west_day = cs.west_month = cs.west_year = -1;
                cs.weekday_index = cs.tib_day = -1;
                cs.gza_bar = filled();
                const CalcState before = cs;
                const std::optional<TrueDayEnd> end = calc_true_day_end(means, d);
                ASSERT_TRUE(end) << "the whole day has noted its widths";
                EXPECT_EQ(cs, before) << "the state is left alone";
                const auto at = [&] { return testing::Message() << year << "/" << m << "/" << d; };
                EXPECT_EQ(show(end->nyi_dag), show(whole.nyi_dag)) << at();
                EXPECT_EQ(show(end->gza_dag), show(whole.gza_dag)) << at();

                // calc_lunar_day_end puts it in the state with its civil day.
                calc_lunar_day_end(means, d);
                EXPECT_EQ(show(cs.nyi_dag), show(whole.nyi_dag)) << at();
                EXPECT_EQ(show(cs.gza_dag), show(whole.gza_dag)) << at();
                EXPECT_EQ(cs.tib_day, d);
                EXPECT_EQ(cs.julian_day, whole.julian_day) << at();
                EXPECT_EQ(cs.west_day, whole.west_day) << at();
                EXPECT_EQ(cs.west_month, whole.west_month) << at();
                EXPECT_EQ(cs.west_year, whole.west_year) << at();
                EXPECT_EQ(cs.weekday_index, whole.weekday_index) << at();
                EXPECT_EQ(highest_figure, figure) << at();
                EXPECT_EQ(cs.gza_bar, filled()) << "the mean weekday is not computed";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 8000);
}

TEST_F(DayEnd, WholeDayWhileWidthsCouldMove) {
    month(2013, 1);
    highest_figure = 20;  // nothing noted yet
    cs.nyi_dag = filled();
    const MonthMeans means = month_means();
    EXPECT_FALSE(calc_true_day_end(means, 5));

    // calc_lunar_day_end then computes the whole day, noting its widths.
    calc_lunar_day_end(means, 5);
    const CalcState end = cs;
    const int figure = highest_figure;
    EXPECT_LT(figure, 20);
    reset_state();
    set_epoch();
    month(2013, 1);
    highest_figure = 20;
    calc_lunar_day(5);
    EXPECT_EQ(show(cs.gza_bar), show(end.gza_bar));
    EXPECT_EQ(show(cs.nyi_dag), show(end.nyi_dag));
    EXPECT_EQ(cs.julian_day, end.julian_day);
    EXPECT_EQ(highest_figure, figure);
}

}  // namespace
