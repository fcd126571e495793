// SPDX-License-Identifier: MIT
// Shared by the engine tests: list display, console capture and a fixture
// that starts every test from a fresh context and a run state with the
// epoch loaded.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "arith/context.h"
#include "arith/lists.h"
#include "engine/epoch.h"
#include "output/run_state.h"
#include "test_support.h"

namespace engine_testing {

using tsurphu::core::List;

using test_support::console_of;
using test_support::filled;
using test_support::sentinel;
using test_support::show;

// True when places 1..4 lie within 60, 60, 6, r4 and place 0 within m.
inline bool within_radices(const List& l, int32_t m, int32_t r4) {
    const int32_t radix[5] = {m, 60, 60, 6, r4};
    for (int k = 0; k < 5; ++k)
        if (l[k] < 0 || l[k] >= radix[k]) return false;
    return true;
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tsurphu::core::exchange_context({20, tsurphu::core::diagnostic_sink()});
        tsurphu::output::load_epoch(run);
    }
    tsurphu::output::RunState run;
};

}  // namespace engine_testing
