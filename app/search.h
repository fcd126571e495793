// SPDX-License-Identifier: MIT
// Menu item 4: the month-by-month search for one configuration.
#pragma once

#include "output/run_state.h"

namespace tsurphu::app {

void run_search_test(output::RunState& s);

// The searched configuration in the lunar day just computed: true weekday
// 1;38, true sun 2;30 and Rahu's head at the 15th in mansion 16.
bool search_configuration_met(const output::RunState& s);
// The end of a pass, after its lines: when the configuration holds, waits
// for one key (E, e or end of input end the run, any other goes on); on a
// terminal, E or e pressed meanwhile ends the run too; a pass dated in the
// western year 1000 ends it.  Then steps to the next month.  True when the
// run ends, which it also does once the month step passes the year 9999.
bool search_pass_end(output::RunState& s);

}  // namespace tsurphu::app
