// SPDX-License-Identifier: MIT
#include "app/file_dialogues.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/console.h"
#include "app/year_range.h"
#include "arith/residue.h"
#include "names/name_tables.h"
#include "output/calendar_file.h"
#include "output/calendar_years.h"
#include "output/line_builder.h"
#include "output/new_years.h"
#include "output/worker_count.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace tsurphu::app {

namespace {

// Shows the failure of a write; false when the run must end.
bool reported(WriteResult r) {
    // Each failure has its own message, and any result but ok gives false. Both callers below drop
    // the value, so a failed write still returns to the menu.
    if (r == WriteResult::open_failed) report_open_failure();
    if (r == WriteResult::write_failed) report_write_failure();
    return r == WriteResult::ok;
}

void show_heading(std::string_view heading) {
    con_write(heading);
    con_write("\n");
}

// The fixed text takes 18 characters and each int32_t at most 11, so a line needs no more than 40
// of the 48.
void show_progress(int32_t month, int32_t year) {
    char line[48];
    LineBuilder l(line);
    l.text("Month = ").num(month).text(", Year = ").num(year).text("\n");
    con_write(l.view());
}

}  // namespace

void print_calendar(RunState& s) {
    new_screen();
    con_write(epoch_names[static_cast<size_t>(residue(s.epoch.index, epoch_names.size()))]);
    con_write("\n");
    int32_t finish = 0;
    // A false return leaves before anything is written. Otherwise the range runs from s.tib_year
    // to finish.
    if (!read_year_range(s, finish)) return;
    // At least the first year, as far as the finish year.
    const int32_t first = s.tib_year;
    const CalendarYearHooks hooks{nullptr, show_heading};
    // The finish year is raised to the first when it lies before it: 2000 and 1990 write the year
    // 2000 alone.
    reported(write_calendar_years(s, first, std::max(first, finish), "", hooks, worker_count())
                 .result);
}

void calc_new_years(RunState& s) {
    new_screen();
    int32_t finish = 0;
    if (!read_year_range(s, finish)) return;
    // Here finish is passed on as entered, without the raising to the first year that
    // print_calendar does.
    reported(write_new_year_list(s, s.tib_year, finish, "years.dat", show_progress));
}

}  // namespace tsurphu::app
