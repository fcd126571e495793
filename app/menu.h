// SPDX-License-Identifier: MIT
// The main menu loop: the program's only top level.
#pragma once

namespace tsurphu::app {

// Loads the epoch, shows the menu and runs items until key 9 or end of
// input; returns the exit status.
int run_menu();

}  // namespace tsurphu::app
