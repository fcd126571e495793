// SPDX-License-Identifier: MIT
// The two files a run of the menu program writes into: report.dat, open
// from the first copy of an explorer display to the end of the run, and
// the file being written (a calendar file or years.dat).
#pragma once

#include <string_view>

#include "output/text_file.h"

// The longest line built for either file.
inline constexpr int text_line_size = 120;

extern TextFile report_file;
extern TextFile out_file;

// Appends text and "\n" to report.dat, if it is open.
void write_report_line(std::string_view text);
// Closes both files, keeping nothing of what was being written (for tests
// and the fuzz driver, which start each run afresh).
void discard_run_files();
