// SPDX-License-Identifier: MIT
#include "print/tibetan_year_pages.h"

#include <algorithm>
#include <string_view>

#include "formats/day_json.h"
#include "formats/observances.h"
#include "print/day_cell.h"
#include "print/html_text.h"
#include "print/labels.h"
#include "print/page_style.h"
#include "query/day_observances.h"

namespace print {

namespace {

using namespace std::chrono;

void append_cell(std::string& out, const LunarCell& c, const PageOptions& options) {
    using tsurphu::Script;
    const tsurphu::Day& d = *c.day;
    const bool doubled = !c.omitted && d.day_kind != tsurphu::DayKind::normal;
    const bool losar = d.losar && c.lunar_day == 1 && (c.omitted || d.lunar_day == 1);
    out += "<div class=\"cell day";
    if (losar) out += " losar";
    out += '"';
    append_attribute(out, "data-date", formats::iso_date(d.western));
    append_attribute(out, "data-lunar-day", std::to_string(c.lunar_day));
    append_attribute(out, "data-month", month_key(c));
    if (doubled) append_attribute(out, "data-day-kind", tsurphu::name(d.day_kind));
    if (c.omitted) append_attribute(out, "data-omitted", std::to_string(c.lunar_day));
    out += "><p class=\"figures\"><span class=\"";
    out += c.omitted ? "lunar omitted-day" : doubled ? "lunar doubled" : "lunar";
    if (options.tibetan) {
        out += " bo\" lang=\"bo\">";
        out += tsurphu::digits(c.lunar_day, Script::tibetan);
    } else {
        out += "\">";
        append_number(out, c.lunar_day);
    }
    out += "</span>";
    std::string marks;
    if (doubled) {
        const bool first = d.day_kind == tsurphu::DayKind::first;
        marks += "<span class=\"twice\">";
        append_both(marks, first ? "1st" : "2nd", first ? bo::first_of_two : bo::second_of_two, options.latin, options.tibetan);
        marks += "</span>";
    }
    const MoonPhase phase = moon_phase(c.lunar_day);
    if (!phase.glyph.empty() && d.day_kind != tsurphu::DayKind::second) {
        marks += "<span class=\"phase\" title=\"";
        marks += phase.name;
        marks += "\">";
        marks += phase.glyph;
        marks += "</span>";
    }
    if (!marks.empty()) out += "<span class=\"moon\">" + marks + "</span>";
    out += "</p><p class=\"western\">";
    if (c.omitted) {
        out += "<span class=\"omitted\">";
        append_both(out, "omitted", tsurphu::omitted_day_word(Script::tibetan), options.latin, options.tibetan);
        out += "</span> ";
        if (options.latin) out += "within ";
    }
    // The western date, in numbers where no English is wanted.
    if (options.latin)
        append_escaped(out, date_text(d));
    else
        append_escaped(out, formats::iso_date(d.western));
    if (options.tibetan) {
        out += ' ';
        append_tibetan(out, tsurphu::weekday_name(d.weekday, Script::tibetan));
    }
    out += "</p>";
    // The observances of this lunar day.
    std::string labels;
    for (const formats::Observance& o : query::observances_of(d, options.kept)) {
        if (o.lunar_day != c.lunar_day || o.omitted != c.omitted) continue;
        if (o.kind == formats::ObservanceKind::new_year) {
            if (!losar) continue;
            labels += "<li class=\"new-year\">";
            append_both(labels, "New Year \u00b7 Losar", o.label_bo, options.latin, options.tibetan);
            labels += "</li>";
            continue;
        }
        if (d.day_kind == tsurphu::DayKind::second) continue;  // told on the first
        const bool festival = o.kind == formats::ObservanceKind::festival;
        // An anniversary's text is as its file writes it: shown once.
        const bool anniversary = o.kind == formats::ObservanceKind::anniversary;
        labels += festival      ? "<li class=\"festival\">"
                  : anniversary ? "<li class=\"observance anniversary\">"
                                : "<li class=\"observance\">";
        append_both(labels, festival ? formats::summary(o) : std::string(o.label),
                    festival                         ? formats::summary(o, Script::tibetan)
                    : anniversary && options.latin ? std::string()
                                                     : std::string(o.label_bo), options.latin, options.tibetan);
        labels += "</li>";
    }
    if (!labels.empty()) out += "<ul class=\"labels\">" + labels + "</ul>";
    out += "</div>";
}

// "2026-02-18 \u2013 2026-03-19".
std::string span_text_iso(const tsurphu::Day& a, const tsurphu::Day& b) {
    return formats::iso_date(a.western) + " \u2013 " + formats::iso_date(b.western);
}

constexpr std::string_view tibetan_style =
    R"css(.tibetan-month header { height: 26mm; }
.tibetan-month h1 { min-width: 0; overflow: hidden; text-overflow: ellipsis; font-size: 18pt; }
.tibetan-month h1 .bo { font-size: 1em; }
.tibetan-month h1 .year { display: block; overflow: hidden; text-overflow: ellipsis; font-size: 8pt; }
.lunar-grid ul.labels li { -webkit-line-clamp: 2; }
.lunar-grid { flex: 1 1 0; min-height: 0; display: grid; grid-template-columns: repeat(6, minmax(0, 1fr)); grid-auto-rows: minmax(0, 1fr); border-top: 0.5mm solid #1b1b1b; }
.lunar-grid .cell { overflow: hidden; }
.lunar-grid .cell:nth-child(7n+1) { border-left: none; }
.lunar-grid .cell:nth-child(6n+1) { border-left: 0.3mm solid #6b6b6b; }
.lunar-grid .figures .lunar:not(.bo) { font-size: 13pt; }
.lunar.omitted-day { border-style: dashed; }
p.western { font-size: 8pt; margin-top: 0.8mm; }
)css";

}  // namespace

std::string month_title(int32_t year, const LunarCell& c, tsurphu::Script script) {
    if (script == tsurphu::Script::latin) {
        std::string title = tibetan_month(c.month, c.kind);
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        return title;
    }
    const tsurphu::MonthNames n =
        tsurphu::names(tsurphu::Month{year, c.month, c.kind, {}, {}, {}}, script);
    std::string s(n.month);
    if (!n.kind.empty()) {
        s += ' ';
        s += n.kind;
    }
    return s;
}

bool same_month(const LunarCell& a, const LunarCell& b) {
    return a.year == b.year && a.month == b.month && a.kind == b.kind;
}

std::string month_key(const LunarCell& c) {
    std::string s =
        std::to_string(c.year) + "-" + (c.month < 10 ? "0" : "") + std::to_string(c.month);
    if (c.kind == tsurphu::MonthKind::intercalary) s += 'i';
    if (c.kind == tsurphu::MonthKind::delayed) s += 'd';
    return s;
}

std::string date_text(const tsurphu::Day& d) {
    return std::string(formats::weekday_abbrev(d.weekday)) + " " +
           std::to_string(static_cast<unsigned>(d.western.day())) + " " +
           std::string(formats::month_abbrev(d.western.month())) + " " +
           std::to_string(static_cast<int>(d.western.year()));
}

std::vector<LunarCell> lunar_cells(const std::vector<tsurphu::Day>& days) {
    std::vector<LunarCell> cells;
    for (size_t i = 0; i < days.size(); ++i) {
        const tsurphu::Day& d = days[i];
        cells.push_back({&d, d.lunar_day, false, d.tibetan_year, d.month, d.month_kind});
        for (const int32_t o : d.omitted) {
            if (o > d.lunar_day) {
                cells.push_back({&d, o, true, d.tibetan_year, d.month, d.month_kind});
            } else if (i + 1 < days.size()) {
                const tsurphu::Day& n = days[i + 1];
                cells.push_back({&d, o, true, n.tibetan_year, n.month, n.month_kind});
            }
        }
    }
    return cells;
}

DaySpan tibetan_days_shown(int32_t year, const tsurphu::Options& options) {
    const sys_days first = tsurphu::first_day(options.tradition);
    const sys_days last = tsurphu::last_day(options.tradition);
    const sys_days begins{tsurphu::new_year(year, options).western};
    const sys_days ends =
        year < tsurphu::last_year ? sys_days{tsurphu::new_year(year + 1, options).western} : last;
    return {std::max(begins - days{1}, first), std::min(ends, last)};
}

std::string tibetan_year_pages(int32_t year, const std::vector<tsurphu::Day>& days,
                               const PageOptions& options) {
    std::vector<LunarCell> cells = lunar_cells(days);
    std::erase_if(cells, [year](const LunarCell& c) { return c.year != year; });

    const std::string_view tradition = tradition_title(options.tradition);
    std::string out;
    out.reserve(128 * 1024);
    out += options.latin ? "<!DOCTYPE html>\n<html lang=\"en\">\n" : "<!DOCTYPE html>\n<html lang=\"bo\">\n";
    out += "<head>\n<meta charset=\"utf-8\">\n<title>";
    out += "Tibetan year ";
    append_number(out, year);
    out += ", ";
    append_escaped(out, tradition);
    out += "</title>\n<style>\n";
    out += page_style;
    out += tibetan_style;
    out += paper_style(options.paper);
    out += "</style>\n</head>\n<body>\n";
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        while (j + 1 < cells.size() && same_month(cells[j + 1], cells[i])) ++j;
        const LunarCell& c = cells[i];
        out += "<section class=\"month tibetan-month\" data-month=\"";
        out += month_key(c);
        out += "\">\n<header><h1>";
        append_both(out, month_title(year, c, tsurphu::Script::latin),
                    month_title(year, c, tsurphu::Script::tibetan), options.latin, options.tibetan);
        out += " <span class=\"year\">";
        append_both(out, std::string(tsurphu::year_name(year)) + " year " + std::to_string(year),
                    std::string(tsurphu::year_name(year, tsurphu::Script::tibetan)) + " " +
                        tsurphu::digits(year, tsurphu::Script::tibetan), options.latin, options.tibetan);
        out += "</span></h1><p class=\"tibetan\">";
        if (!c.day->month_name.empty() && !c.omitted) {
            append_both(out, c.day->month_name,
                        tsurphu::names(*c.day, tsurphu::Script::tibetan).month_name, options.latin, options.tibetan);
            out += "<br>";
        }
        if (options.latin)
            append_escaped(out, date_text(*cells[i].day) + " \u2013 " + date_text(*cells[j].day));
        else
            append_escaped(out, span_text_iso(*cells[i].day, *cells[j].day));
        out += "<br><span class=\"tradition\">";
        append_both(out, tradition_line(options.tradition, tsurphu::Script::latin), tradition_line(options.tradition, tsurphu::Script::tibetan), options.latin, options.tibetan);
        out += "</span></p></header>\n<div class=\"lunar-grid\">\n";
        for (size_t k = i; k <= j; ++k) append_cell(out, cells[k], options);
        out += "\n</div>\n</section>\n";
        i = j + 1;
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace print
