// SPDX-License-Identifier: MIT
// tsurphu: the Tibetan calendar calculator.  Without arguments, the
// interactive menu; with arguments, one command (`tsurphu --help`).
#include "app/menu.h"
#include "cli/command.h"

int main(int argc, char** argv) {
    if (argc <= 1) return tsurphu::app::run_menu();
    return cli::run_commands(argc, argv);
}
