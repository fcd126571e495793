// SPDX-License-Identifier: MIT
// The calendar writer: one file ts_NNNN.txt per Tibetan year, each month
// under its heading, followed by its daily entries.
//
// Each file is written under a temporary name and renamed into place only
// when complete, so a failed run leaves an earlier file of that name as it
// was.
#include "output/calendar_file.h"

#include "engine/month.h"
#include "names/name_tables.h"
#include "output/day_entries.h"
#include "output/line_builder.h"
#include "output/position_text.h"
#include "output/run_files.h"

using namespace tsurphu::core;

namespace tsurphu::output {

namespace {

// The New Year line of year y, with the year's element, gender and animal.
void write_new_year_line(TextFile& out, int32_t y) {
    char text[text_line_size];
    LineBuilder l(text);
    l.text("New Year: ").num(y).text(", ").text(five_elements[year_element(y)]).text("-");
    l.text(gender_names[year_gender(y)]).text("-").text(animal_names[year_animal(y)]);
    out.write_line(l.view());
}

// Heading and the month's own lines, for the month just prepared.
// e and g: the year's element and gender.
void write_month_heading(TextFile& out, const RunState& s, int32_t m, bool delayed, int32_t e,
                         int32_t g, const HeadingSink& on_heading) {
    {
        char text[text_line_size];
        LineBuilder l(text);
        l.text("Tibetan Lunar Month: ");
        if (s.cor_month < 0)
            l.num(m).text(" (Intercalary)");
        else if (delayed)
            l.num(s.cor_month).text(" (Delayed)");
        else
            l.num(s.cor_month);
        l.text(" - ").text(five_elements[month_element(m, e, g)]).text("-");
        l.text(gender_names[month_gender(m)]).text("-").text(animal_names[month_animal(m)]);
        if (on_heading) on_heading(l.view());
        out.write("\n");
        out.write_line(l.view());
        out.write("\n");
    }
    {
        char text[text_line_size];
        LineBuilder l(text);
        l.text("Month: ").num(s.zla_dag[0]).text(";").num(s.zla_dag[1]);
        out.write_line(l.view());
    }
    {
        char text[text_line_size];
        LineBuilder l(text);
        l.text("Anomaly: ").num(s.ril_cha[0]).text(";").num(s.ril_cha[1]);
        out.write_line(l.view());
    }
    {
        char text[text_line_size];
        LineBuilder l(text);
        put_position(l.text("Mean Weekday: "), s.gza_dru);
        out.write_line(l.view());
    }
    {
        char text[text_line_size];
        LineBuilder l(text);
        put_position(l.text("Mean Sun: "), s.nyi_dru);
        out.write_line(l.view());
        out.write("\n");
    }
}

}  // namespace

std::string path_in_folder(const std::string& dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
}

std::string calendar_file_path(const std::string& dir, int32_t y) {
    char name[24];
    LineBuilder l(name);
    l.text("ts_").num(y).text(".txt");
    return path_in_folder(dir, l.view());
}

void begin_calendar_year(RunState& s, int32_t y) {
    s.tib_year = y;
    s.tib_month = 1;
    s.leap_pending = 0;
}

WriteResult write_calendar_year_text(RunState& s, int32_t y, const std::string& dir,
                                     const HeadingSink& on_heading) {
    begin_calendar_year(s, y);
    TextFile& out = calendar_out();
    if (!out.create_replacing(calendar_file_path(dir, y).c_str())) return WriteResult::open_failed;
    const int32_t e = year_element(y);
    const int32_t g = year_gender(y);
    bool first_month = true;
    for (;;) {
        prepare_month(s);
        if (first_month) {
            write_new_year_line(out, s.tib_year);
            first_month = false;
        }
        const int32_t cor_month = s.cor_month;
        const int32_t m = cor_month < 0 ? -cor_month : cor_month;  // [1, 12]
        const bool delayed = cor_month > 0 && doubles_month(s.zla_dag[1]);
        write_month_heading(out, s, m, delayed, e, g, on_heading);
        write_day_entries(s, m, delayed);
        if (!out.ok()) {
            out.discard();
            return WriteResult::write_failed;
        }
        if (s.leap_pending == 0 && ++s.tib_month > 12) {
            s.tib_month = 1;
            ++s.tib_year;
        }
        if (cor_month == 12) break;
    }
    return WriteResult::ok;
}

WriteResult write_calendar_year(RunState& s, int32_t y, const std::string& dir,
                                const HeadingSink& on_heading) {
    const WriteResult r = write_calendar_year_text(s, y, dir, on_heading);
    if (r != WriteResult::ok) return r;
    return calendar_out().commit() ? WriteResult::ok : WriteResult::write_failed;
}

}  // namespace tsurphu::output
