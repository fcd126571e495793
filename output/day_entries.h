// The thirty daily entries under one month heading of a calendar file.
#pragma once

#include <cstdint>

// m: month number 1..12 without the intercalary sign; delayed: the second
// (regular) month of a doubled month.  The month must be prepared and
// out_file open.
void write_day_entries(int32_t m, bool delayed);

// Test hook: with `on` false every month takes the literal route (lunar
// days d, d - 1 and d computed afresh for each entry) instead of computing
// each lunar day once.  Both give the same bytes and state.
void set_day_reuse(bool on);
