// SPDX-License-Identifier: MIT
// The test hooks: the one header that declares them, seen only by the
// tests, the benchmarks and the fuzz driver (and by the product files that
// define them).  No product header declares a hook, and no product code
// calls one; each leaves the product's behaviour as it is until a test
// turns it on.
#pragma once

#include <chrono>

namespace tsurphu {
enum class Tradition;  // include/tsurphu/calendar.h
}

namespace tsurphu::test_hooks {

// After this many more bytes reach the system, the writes of every
// TextFile (output/text_file.h) fail as on a full disk; a negative value
// turns the hook off (the default).  Defined in output/text_file.cpp.
void fail_writes_after(long long bytes);

// false makes TextFile::create_replacing write under a temporary name from
// the start, as where the system has no unnamed files; true (the default)
// uses unnamed files wherever they work.  Defined in output/text_file.cpp.
void use_unnamed_files(bool on);

// Closes report.dat and the file being written (output/run_files.h),
// keeping nothing of what was being written, so that a test or a fuzz run
// starts afresh.  Defined in output/run_files.cpp.
void discard_run_files();

// With `on` false every month of a calendar file takes the literal route
// (lunar days d, d - 1 and d computed afresh for each entry) instead of
// computing each lunar day once; true is the default.  Both give the same
// bytes and state.  Defined in output/day_entries.cpp.
void set_day_reuse(bool on);

// The first and last civil days of the range of tradition t as the
// calculation finds them (tsurphu::first_day() and last_day() give them as
// constants, which a test holds to these).  Defined in lib/calendar.cpp.
std::chrono::sys_days computed_first_day(tsurphu::Tradition t);
std::chrono::sys_days computed_last_day(tsurphu::Tradition t);

}  // namespace tsurphu::test_hooks
