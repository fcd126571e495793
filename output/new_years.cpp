// SPDX-License-Identifier: MIT
// The New Year list: years.dat, one line per Tibetan year with the civil
// day of lunar day 1 of its first month.
#include "output/new_years.h"

#include "names/name_tables.h"
#include "output/line_builder.h"
#include "output/run_files.h"
#include "output/stale_temporaries.h"

using namespace tsurphu::core;

namespace tsurphu::output {

namespace {

void build_year_line(LineBuilder& l, const RunState& s, int32_t y) {
    l.text(year_elements[year_element10(y)]).text("-").text(animal_names[year_animal(y)]);
    l.text(" Year: ").text(weekday_names[residue(s.weekday_index, 7)]).text(", ");
    l.num(s.west_day).text(" ").text(western_months[residue(s.west_month - 1, 12)]);
    l.text(" ").num(s.west_year).text(".");
}

}  // namespace

WriteResult write_new_year_list(RunState& s, int32_t first, int32_t finish, const std::string& path,
                                const MonthProgress& on_month) {
    remove_stale_temporaries_of(path);
    if (!out_file.create_replacing(path.c_str())) return WriteResult::open_failed;
    s.tib_year = first;
    s.tib_month = 1;
    s.leap_pending = 0;
    for (;;) {
        prepare_month(s);
        if (on_month) on_month(s.tib_month, s.tib_year);
        if (s.cor_month == 1 || s.cor_month == -1) {
            calc_new_year_day(s);
            char text[text_line_size];
            LineBuilder line(text);
            build_year_line(line, s, s.tib_year);
            // A doubled month 1: its delayed half is taken as month 12, so
            // the next step goes on to the following year.
            if (s.cor_month == -1) s.tib_month = 12;
            out_file.write_line(line.view());
        }
        if (s.leap_pending == 0 && ++s.tib_month > 12) {
            s.tib_month = 1;
            ++s.tib_year;
        }
        if (s.tib_year >= finish) break;
    }
    return out_file.commit() ? WriteResult::ok : WriteResult::write_failed;
}

}  // namespace tsurphu::output
