// The thirty daily entries under one month heading of a calendar file.
#pragma once

#include <cstdint>

// m: month number 1..12 without the intercalary sign; delayed: the second
// (regular) month of a doubled month.  The month must be prepared and
// out_file open.
void write_day_entries(int32_t m, bool delayed);
