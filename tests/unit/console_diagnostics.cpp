// SPDX-License-Identifier: MIT
// The unit tests see the calculation's messages on the console and its key
// waits read from standard input, as the menu program does.
#include <gtest/gtest.h>

#include "app/console.h"

using namespace tsurphu::core;
using namespace tsurphu::app;

namespace {

class ConsoleMessages : public ::testing::Environment {
  public:
    void SetUp() override { set_diagnostic_sink(&console_sink()); }
    void TearDown() override { set_diagnostic_sink(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const console_messages =
    ::testing::AddGlobalTestEnvironment(new ConsoleMessages);

}  // namespace
