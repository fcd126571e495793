// SPDX-License-Identifier: MIT
// The New Year list: years.dat, one line per Tibetan year with the civil
// day of lunar day 1 of its first month.
#include "output/new_years.h"

#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/state.h"
#include "output/line_builder.h"
#include "names/name_tables.h"
#include "output/run_files.h"

namespace {

void build_year_line(LineBuilder& l, int32_t y) {
    l.text(year_elements[year_element10(y)]).text("-").text(animal_names[year_animal(y)]);
    l.text(" Year: ").text(weekday_names[residue(cs.weekday_index, 7)]).text(", ");
    l.num(cs.west_day).text(" ").text(western_months[residue(cs.west_month - 1, 12)]);
    l.text(" ").num(cs.west_year).text(".");
}

}  // namespace

WriteResult write_new_year_list(int32_t first, int32_t finish, const std::string& path,
                                const MonthProgress& on_month) {
    if (!out_file.create_replacing(path.c_str())) return WriteResult::open_failed;
    cs.tib_year = first;
    cs.tib_month = 1;
    cs.leap_pending = 0;
    for (;;) {
        prepare_month();
        if (on_month) on_month(cs.tib_month, cs.tib_year);
        if (cs.cor_month == 1 || cs.cor_month == -1) {
            calc_new_year_day();
            char text[text_line_size];
            LineBuilder line(text);
            build_year_line(line, cs.tib_year);
            // A doubled month 1: its regular half is taken as month 12, so
            // the next step goes on to the following year.
            if (cs.cor_month == -1) cs.tib_month = 12;
            out_file.write_line(line.view());
        }
        if (cs.leap_pending == 0 && ++cs.tib_month > 12) {
            cs.tib_month = 1;
            ++cs.tib_year;
        }
        if (cs.tib_year >= finish) break;
    }
    return out_file.commit() ? WriteResult::ok : WriteResult::write_failed;
}
