// SPDX-License-Identifier: MIT
// The two files a run of the menu program writes into: report.dat, open
// from the first copy of an explorer display to the end of the run, and
// the file being written (a calendar file or years.dat).
#pragma once

#include <string_view>

#include "output/text_file.h"

namespace tsurphu::output {

// The longest line built for either file.
inline constexpr int text_line_size = 120;

extern TextFile report_file;
extern TextFile out_file;

// The file the calling thread's calendar writer writes into: out_file,
// unless the thread has set a file of its own (the workers of a parallel
// run of years, output/calendar_years.cpp).
extern constinit thread_local TextFile* calendar_out_file;
inline TextFile& calendar_out() {
    return calendar_out_file != nullptr ? *calendar_out_file : out_file;
}

// Appends text and "\n" to report.dat, if it is open.
void write_report_line(std::string_view text);

}  // namespace tsurphu::output
