// SPDX-License-Identifier: MIT
#include "app/year_range.h"

#include "app/console.h"
#include "app/run_limits.h"

using namespace tsurphu::output;

namespace tsurphu::app {

bool read_year_range(RunState& s, int32_t& finish) {
    con_write("Enter the starting year: ");
    if (!read_number(s.tib_year)) return false;
    con_write("\n");
    con_write("Enter the finish year: ");
    finish = 0;
    if (!read_number(finish)) return false;
    con_write("\n");
    // A finish year below the starting year, 0 included, passes this check and is returned
    // unchanged.
    if (s.tib_year < first_supported_year || s.tib_year > last_supported_year ||
        finish > last_supported_year) {
        con_write("Years must lie between 1853 and 9999.\n");
        return false;
    }
    // Subtracted in 64 bits, as a very negative finish minus tib_year would overflow 32. Both end
    // years count: under a cap of 2, 2000 to 2010 becomes 2000 to 2001.
    if (int64_t{finish} - s.tib_year >= max_years_per_run)
        finish = s.tib_year + max_years_per_run - 1;
    return true;
}

void report_open_failure() {
    con_write("Error opening target file!\n");
    read_key();
}

void report_write_failure() {
    con_write("Error writing target file!\n");
    read_key();
}

}  // namespace tsurphu::app
