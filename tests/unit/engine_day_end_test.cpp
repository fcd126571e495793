// SPDX-License-Identifier: MIT
// Where a lunar day ends, as a value: the same true sun, true weekday and
// civil day as the whole lunar day, over months spread across the supported
// years and every lunar day of each, and the whole day computed instead while the products left out
// could still widen highest_figure.
#include <gtest/gtest.h>

#include <optional>

#include "arith/figures.h"
#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/true_day.h"
#include "engine_testing.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace {

using engine_testing::show;

constexpr const Epoch& epoch = epoch_1852;

using DayEnd = engine_testing::EngineTest;

// The month of the walk at year / m (no half pending).
MonthStart month_at(int32_t year, int32_t m) {
    RunState r;
    load_epoch(r);
    r.tib_year = year;
    r.tib_month = m;
    prepare_month(r);
    return month_start_of(r);
}

TEST_F(DayEnd, SameEndAsTheWholeLunarDay) {
    int compared = 0;
    for (int32_t year = 1853; year <= 9999; year += 37) {
        for (int32_t m = 1; m <= 12; m += 5) {
            const MonthStart month = month_at(year, m);
            const MonthMeans means = month_means(epoch, month);
            for (int32_t d = 0; d <= 30; ++d) {
                const TrueDay whole = true_day(epoch, month, d);
                const DayNumber number = day_number(epoch, month.lunation, d, whole.gza_dag[0]);
                const int figure = highest_figure;

                const std::optional<TrueDayEnd> end = true_day_end(means, d);
                ASSERT_TRUE(end) << "the whole day has noted its widths";
                const auto at = [&] { return testing::Message() << year << "/" << m << "/" << d; };
                EXPECT_EQ(show(end->nyi_dag), show(whole.nyi_dag)) << at();
                EXPECT_EQ(show(end->gza_dag), show(whole.gza_dag)) << at();

                // lunar_day_end gives it with its civil day.
                const LunarDayEnd e = lunar_day_end(epoch, month, means, d);
                EXPECT_EQ(show(e.nyi_dag), show(whole.nyi_dag)) << at();
                EXPECT_EQ(show(e.gza_dag), show(whole.gza_dag)) << at();
                EXPECT_EQ(e.julian_day, number.julian_day) << at();
                EXPECT_EQ(highest_figure, figure) << at();
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 8000);
}

TEST_F(DayEnd, WholeDayWhileWidthsCouldMove) {
    const MonthStart month = month_at(2013, 1);
    highest_figure = 20;  // nothing noted yet
    const MonthMeans means = month_means(epoch, month);
    EXPECT_FALSE(true_day_end(means, 5));

    // lunar_day_end then computes the whole day, noting its widths.
    const LunarDayEnd end = lunar_day_end(epoch, month, means, 5);
    const int figure = highest_figure;
    EXPECT_LT(figure, 20);
    highest_figure = 20;
    const TrueDay whole = true_day(epoch, month, 5);
    EXPECT_EQ(show(whole.nyi_dag), show(end.nyi_dag));
    EXPECT_EQ(day_number(epoch, month.lunation, 5, whole.gza_dag[0]).julian_day, end.julian_day);
    EXPECT_EQ(highest_figure, figure);
}

}  // namespace
