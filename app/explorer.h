// SPDX-License-Identifier: MIT
// Menu item 3: the lunar-day explorer.
#pragma once

#include "output/run_state.h"

namespace tsurphu::app {

void calendar_cycle(output::RunState& s);
// Creates (or empties) report.dat and keeps it in report_file.
void open_report();

}  // namespace tsurphu::app
