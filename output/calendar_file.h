// Menu item 2: one calendar file ts_NNNN.txt per Tibetan year.
#pragma once

#include <cstdint>
#include <string>

#include "output/year_range.h"

void print_calendar();

// "ts_NNNN.txt", the name of the calendar file of Tibetan year y.
std::string calendar_file_name(int32_t y);

// The calendar file of Tibetan year y (1853..9999) at `path`, replacing an
// earlier file only once complete; the month headings go to the console.
// The epoch must be set.
WriteOutcome write_calendar_year(int32_t y, const char* path);
