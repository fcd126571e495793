// SPDX-License-Identifier: MIT
// The calculation context as one value: exchanging it swaps the width
// statistic and the message receiver together, and putting the old one
// back leaves the thread as it was.
#include <gtest/gtest.h>

#include "arith/context.h"
#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "engine/civil_day.h"
#include "engine/epoch.h"
#include "engine/mean.h"
#include "engine/true_day.h"

using namespace tsurphu::core;

namespace {

class NoMessages final : public DiagnosticSink {
  public:
    void message(std::string_view) override {}
    void wait_key() override {}
};

TEST(CalcContext, ExchangeSwapsEveryPartAndGivesTheOldBack) {
    exchange_context({20, diagnostic_sink()});
    true_day(epoch_1852, month_start(epoch_1852, 1989), 15);
    const CalcContext caller = current_context();
    EXPECT_LT(caller.highest_figure, 20) << "the day's products noted their widths";

    NoMessages quiet;
    CalcContext fresh;
    fresh.sink = &quiet;
    const CalcContext taken = exchange_context(fresh);
    EXPECT_EQ(taken, caller);
    EXPECT_EQ(highest_figure, 20);
    EXPECT_EQ(diagnostic_sink(), &quiet);

    // Work done in the fresh context does not reach the caller's.
    true_day(epoch_1852, month_start(epoch_1852, 88000), 3);
    EXPECT_LT(highest_figure, 20);
    exchange_context(taken);
    EXPECT_EQ(current_context(), caller);
}

}  // namespace
