// SPDX-License-Identifier: MIT
#include "app/menu.h"

#include "app/console.h"
#include "app/explorer.h"
#include "app/file_dialogues.h"
#include "app/search.h"
#include "arith/figures.h"
#include "output/run_state.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace tsurphu::app {

namespace {

void show_menu() {
    new_screen();
    con_write(
        "  KORVALD\n\n"
        "PELMARIND\n\n"
        "      Version 1.00\n\n"
        "Use numeric keys to select from the following:\n\n"
        "   1. Set epoch.\n"
        "   2. Print calendar.\n"
        "   3. Calendar cycle.\n"
        "   4. Run search test.\n"
        "   5. Calculate New Years.\n"
        "   9. Finish.\n");
}

}  // namespace

int run_menu() {
    // Installed before load_epoch, so that messages raised while loading already reach the
    // console; its destructor puts the previous sink back when the menu returns.
    const ConsoleDiagnostics diagnostics;
    // One state serves every item, so what one item leaves in it is what the next one starts from.
    RunState state;
    load_epoch(state);
    for (;;) {
        show_menu();
        // An unknown key clears this again and only another key is read; the menu is redrawn only
        // after an item has run.
        bool selected = false;
        while (!selected) {
            selected = true;
            switch (read_key()) {
                case '1':
                    load_epoch(state);
                    break;
                case '2':
                    print_calendar(state);
                    break;
                case '3':
                    calendar_cycle(state);
                    break;
                case '4':
                    run_search_test(state);
                    break;
                case '5':
                    calc_new_years(state);
                    break;
                case '9':
                // End of input must leave here: read_key would return key_end on every call, and
                // the default branch would then loop without end.
                case key_end:
                    con_printf("Highest figures used: %d\n", 20 - highest_figure);
                    // Flushed while still running, so that a failed write ends through
                    // output_failed with its exit status instead of the 0 below.
                    con_flush();
                    return 0;
                default:
                    selected = false;  // unknown keys are silent
                    break;
            }
        }
    }
}

}  // namespace tsurphu::app
