// SPDX-License-Identifier: MIT
// The calculation context as one value: exchanging it swaps the state, the
// width statistic and the message receiver together, and putting the old
// one back leaves the thread as it was.
#include <gtest/gtest.h>

#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "engine/civil_day.h"
#include "engine/context.h"
#include "engine/mean.h"
#include "engine/state.h"

namespace {

class NoMessages final : public DiagnosticSink {
  public:
    void message(std::string_view) override {}
    void wait_key() override {}
};

TEST(CalcContext, ExchangeSwapsEveryPartAndGivesTheOldBack) {
    reset_state();
    set_epoch();
    cs.tib_year = 2013;
    cs.tib_month = 1;
    prepare_month();
    calc_lunar_day(15);
    const CalcContext caller = current_context();
    EXPECT_LT(caller.highest_figure, 20) << "the day's products noted their widths";

    NoMessages quiet;
    CalcContext fresh;
    fresh.sink = &quiet;
    const CalcContext taken = exchange_context(fresh);
    EXPECT_EQ(taken, caller);
    EXPECT_EQ(cs, CalcState{});
    EXPECT_EQ(highest_figure, 20);
    EXPECT_EQ(diagnostic_sink(), &quiet);

    // Work done in the fresh context does not reach the caller's.
    set_epoch();
    cs.tib_year = 9000;
    cs.tib_month = 7;
    prepare_month();
    calc_lunar_day(3);
    exchange_context(taken);
    EXPECT_EQ(current_context(), caller);
}

TEST(CalcContext, ResetKeepsOnlyTheMessageReceiver) {
    NoMessages quiet;
    DiagnosticSink* const before = set_diagnostic_sink(&quiet);
    cs.tib_year = 2013;
    highest_figure = 3;
    reset_state();
    EXPECT_EQ(current_context(), (CalcContext{CalcState{}, 20, &quiet}));
    set_diagnostic_sink(before);
}

}  // namespace
