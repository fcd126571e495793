// SPDX-License-Identifier: MIT
#include "print/tibetan_year_pages.h"

#include <algorithm>
#include <string_view>

#include "formats/day_json.h"
#include "formats/observances.h"
#include "print/cell_labels.h"
#include "print/day_cell.h"
#include "print/html_text.h"
#include "print/labels.h"
#include "print/page_style.h"
#include "query/day_observances.h"

namespace print {

namespace {

using namespace std::chrono;

// The heading of a Tibetan month's page, taller than a western month's
// for its two lines of title; the western date's size in a cell.
constexpr double tibetan_heading = 26 * mm;
// Both the room worked out for the labels and the p.western rule in the page's style use this
// number, so a change here reaches both.
constexpr int western_size = 7;  // points

// The room for the labels of a lunar day's cell, in points, on a page of
// `rows` rows of six: what the cell leaves below its figures and its line
// of western date.
LabelRoom lunar_label_room(const PageOptions& options, int rows) {
    const PageGeometry g = page_geometry(options.paper);
    // These lengths repeat the ones in tibetan_style below: the 0.3mm cell border, the grid's
    // 0.5mm top border and the 0.8mm margin above p.western. Change them in both places, or the
    // room given to the labels no longer matches the page.
    const double border = 0.3 * mm, grid_top = 0.5 * mm, western_gap = 0.8 * mm;
    const double line = western_size * (options.tibetan ? tibetan_line : latin_line);
    // The width is a sixth of the page between its margins, less the cell's border and padding.
    // The height is what the heading leaves, split over the rows, less everything in the cell that
    // is not a label, so six rows give each cell less room than five.
    return {(g.width - 2 * g.margin_x) / 6 - border - 2 * cell_pad_x,
            (g.height - 2 * g.margin_y - tibetan_heading - grid_top) / rows - border -
                2 * cell_pad_y - figures_height - western_gap - line - labels_gap};
}

// The cell's element and the data a script reads back.
void append_cell_start(std::string& out, const LunarCell& c, bool doubled, bool losar) {
    const tsurphu::Day& d = *c.day;
    out += "<div class=\"cell day";
    if (losar) out += " losar";
    out += '"';
    append_attribute(out, "data-date", formats::iso_date(d.western));
    // The number comes from the cell and not from the day: an omitted cell points at the civil day
    // that carries it, whose own lunar day is another one.
    append_attribute(out, "data-lunar-day", std::to_string(c.lunar_day));
    append_attribute(out, "data-month", month_key(c));
    if (doubled) append_attribute(out, "data-day-kind", tsurphu::name(d.day_kind));
    if (c.omitted) append_attribute(out, "data-omitted", std::to_string(c.lunar_day));
    out += '>';
}

// The figures: the lunar day in its ring, a doubled day's mark, the moon's
// phase.
void append_lunar_figures(std::string& out, const LunarCell& c, bool doubled,
                          const PageOptions& options) {
    const tsurphu::Day& d = *c.day;
    out += "<p class=\"figures\"><span class=\"";
    out += c.omitted ? "lunar omitted-day" : doubled ? "lunar doubled" : "lunar";
    if (options.tibetan) {
        // This finishes the class attribute left open above, so a Tibetan figure gets, for
        // example, class "lunar doubled bo".
        out += " bo\" lang=\"bo\">";
        out += tsurphu::digits(c.lunar_day, tsurphu::Script::tibetan);
    } else {
        out += "\">";
        append_number(out, c.lunar_day);
    }
    out += "</span>";
    // The marks are gathered apart so that the enclosing span is written only when there is at
    // least one.
    std::string marks;
    if (doubled) {
        const bool first = d.day_kind == tsurphu::DayKind::first;
        marks += "<span class=\"twice\">";
        append_both(marks, first ? "1st" : "2nd", first ? bo::first_of_two : bo::second_of_two,
                    options.latin, options.tibetan);
        marks += "</span>";
    }
    const MoonPhase phase = moon_phase(c.lunar_day);
    // Both cells of a doubled day have the same lunar number and so the same phase; passing over
    // the second shows it once.
    if (!phase.glyph.empty() && d.day_kind != tsurphu::DayKind::second) {
        marks += "<span class=\"phase\" title=\"";
        marks += phase.name;
        marks += "\">";
        marks += phase.glyph;
        marks += "</span>";
    }
    if (!marks.empty()) {
        out += "<span class=\"moon\">";
        out += marks;
        out += "</span>";
    }
    out += "</p>";
}

// The western date the lunar day falls on, or within for an omitted one,
// on a line.
void append_western(std::string& out, const LunarCell& c, const PageOptions& options) {
    const tsurphu::Day& d = *c.day;
    out += "<p class=\"western k1\">";
    if (c.omitted) {
        out += "<span class=\"omitted\">";
        append_both(out, "omitted", tsurphu::omitted_day_word(tsurphu::Script::tibetan),
                    options.latin, options.tibetan);
        out += "</span> ";
        if (options.latin) out += "within ";
    }
    // The western date, in numbers where no English is wanted.
    append_escaped(out, options.latin ? date_text(d) : formats::iso_date(d.western));
    if (options.tibetan) {
        out += ' ';
        append_tibetan(out, tsurphu::weekday_name(d.weekday, tsurphu::Script::tibetan));
    }
    out += "</p>";
}

// The observances of the lunar day as labels: the New Year, the
// anniversaries of the user's own file, the festivals, the monthly
// practice days (told on the first of a doubled day).
std::vector<CellLabel> lunar_labels(const LunarCell& c, bool losar, const PageOptions& options) {
    using formats::ObservanceKind;
    const tsurphu::Day& d = *c.day;
    // The query answers for the whole civil day, which may have one cell for its own lunar day and
    // others for omitted ones. Matching both the number and the omitted flag puts each observance
    // in its own cell. The New Year follows the losar flag instead of the rule against second
    // days.
    std::vector<formats::Observance> observances;
    for (const formats::Observance& o : query::observances_of(d, options.kept))
        if (o.lunar_day == c.lunar_day && o.omitted == c.omitted &&
            (o.kind == ObservanceKind::new_year ? losar : d.day_kind != tsurphu::DayKind::second))
            observances.push_back(o);
    const auto rank = [](const formats::Observance& o) {
        return o.kind == ObservanceKind::new_year      ? 0
               : o.kind == ObservanceKind::anniversary ? 1
               : o.kind == ObservanceKind::festival    ? 2
                                                       : 3;
    };
    // The sort is stable, so observances of the same kind keep the order in which the query gave
    // them.
    std::stable_sort(observances.begin(), observances.end(),
                     [&](const formats::Observance& a, const formats::Observance& b) {
                         return rank(a) < rank(b);
                     });
    std::vector<CellLabel> labels;
    for (const formats::Observance& o : observances) {
        if (o.kind == ObservanceKind::new_year) {
            add_label(labels, "new-year", "New Year \u00b7 Losar", o.label_bo, options.latin,
                      options.tibetan, true, 1);
            continue;
        }
        const bool festival = o.kind == ObservanceKind::festival;
        // An anniversary's text is as its file writes it: shown once.
        const bool anniversary = o.kind == ObservanceKind::anniversary;
        // The no-break space keeps the bullet on the same line as the first word after it.
        const std::string bullet = festival ? "" : "\u2022\u00a0";
        // A festival has its own Tibetan summary. Beside English, an anniversary gets no Tibetan,
        // and other observances get theirs without a bullet, since the Latin text already has one.
        // In Tibetan alone the bullet goes before the Tibetan label.
        const std::string bo = festival ? formats::summary(o, tsurphu::Script::tibetan)
                               : anniversary && options.latin ? std::string()
                               : options.latin                ? std::string(o.label_bo)
                                                              : bullet + std::string(o.label_bo);
        add_label(labels,
                  festival      ? "festival"
                  : anniversary ? "observance anniversary"
                                : "observance",
                  festival ? formats::summary(o) : bullet + std::string(o.label), bo, options.latin,
                  options.tibetan);
    }
    // The civil day's almanac lines, in the cell of the lunar day it carries.
    if (options.almanac && !c.omitted) add_almanac(labels, d, options.latin, options.tibetan);
    return labels;
}

void append_cell(std::string& out, const LunarCell& c, const PageOptions& options, int rows) {
    const tsurphu::Day& d = *c.day;
    // An omitted cell borrows the record of the day that carries it, and that record's kind tells
    // of the day's own lunar day, so it must not mark the omitted one as doubled.
    const bool doubled = !c.omitted && d.day_kind != tsurphu::DayKind::normal;
    // One civil day can give several cells, but only the one for lunar day 1 is the New Year. If a
    // day flagged losar has lunar day 30 and omits 1, the cell for 30 stays plain and the omitted
    // cell for 1 is marked.
    const bool losar = d.losar && c.lunar_day == 1 && (c.omitted || d.lunar_day == 1);
    append_cell_start(out, c, doubled, losar);
    append_lunar_figures(out, c, doubled, options);
    append_western(out, c, options);
    const LabelRoom room = lunar_label_room(options, rows);
    append_labels(out, lunar_labels(c, losar, options), room.width, room.height);
    out += "</div>";
}

// "2026-02-18 \u2013 2026-03-19".
std::string span_text_iso(const tsurphu::Day& a, const tsurphu::Day& b) {
    return formats::iso_date(a.western) + " \u2013 " + formats::iso_date(b.western);
}

// The grid's six columns must agree with the division by six in lunar_label_room and in the row
// count. The 6n+1 rule has to follow the 7n+1 rule: the first cell matches both with equal weight,
// and the later rule gives it its left border.
constexpr std::string_view tibetan_style =
    R"css(.tibetan-month h1 { min-width: 0; overflow: hidden; text-overflow: ellipsis; font-size: 18pt; }
.tibetan-month h1 .bo { font-size: 1em; }
.tibetan-month h1 .year { display: block; overflow: hidden; text-overflow: ellipsis; font-size: 8pt; }
.lunar-grid ul.labels li { -webkit-line-clamp: 2; }
.lunar-grid { flex: 1 1 0; min-height: 0; display: grid; grid-template-columns: repeat(6, minmax(0, 1fr)); grid-auto-rows: minmax(0, 1fr); border-top: 0.5mm solid #1b1b1b; }
.lunar-grid .cell { overflow: hidden; }
.lunar-grid .cell:nth-child(7n+1) { border-left: none; }
.lunar-grid .cell:nth-child(6n+1) { border-left: 0.3mm solid #6b6b6b; }
.lunar-grid .figures .lunar:not(.bo) { font-size: 13pt; }
.lunar.omitted-day { border-style: dashed; }
p.western { display: -webkit-box; -webkit-box-orient: vertical; overflow: hidden; margin-top: 0.8mm; }
)css";

}  // namespace

std::string month_title(int32_t year, const LunarCell& c, tsurphu::Script script) {
    if (script == tsurphu::Script::latin) {
        std::string title = tibetan_month(c.month, c.kind);
        // This arithmetic holds only for a title that is not empty and starts with a lower-case
        // ASCII letter: 'm' (109) becomes 77, 'M'.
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

// The kind counts too, so the two halves of a doubled month get a page each.
bool same_month(const LunarCell& a, const LunarCell& b) {
    return a.year == b.year && a.month == b.month && a.kind == b.kind;
}

// Year 2026 and month 4 give "2026-04", with an "i" added for the intercalary month and a "d" for
// the delayed one. The page and its cells carry the same key.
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

// The cells keep pointers into `days`, which must outlive them and not be changed meanwhile. The
// days must be in order, since an omitted day may take its month from the day after.
std::vector<LunarCell> lunar_cells(const std::vector<tsurphu::Day>& days) {
    std::vector<LunarCell> cells;
    for (size_t i = 0; i < days.size(); ++i) {
        const tsurphu::Day& d = days[i];
        cells.push_back({&d, d.lunar_day, false, d.tibetan_year, d.month, d.month_kind});
        for (const int32_t o : d.omitted) {
            // A higher number lies in the same month: lunar day 7 omitting 8 gives cells 7 and 8,
            // both under this day's month.
            if (o > d.lunar_day) {
                cells.push_back({&d, o, true, d.tibetan_year, d.month, d.month_kind});
            } else if (i + 1 < days.size()) {
                // A number not above the day's own has passed the month's end: lunar day 30
                // omitting 1 puts that 1 in the month, and perhaps the year, of the next day. On
                // the last day of the list there is no next day to tell the month, so no cell is
                // made.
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
    // The year after the last one is never asked for; the end of the tradition's range stands in
    // for its New Year.
    const sys_days ends =
        year < tsurphu::last_year ? sys_days{tsurphu::new_year(year + 1, options).western} : last;
    // The span takes in the day before the New Year and the day of the next one, because a day at
    // the edge may carry lunar days of both years. It is cut to the tradition's range, and
    // tibetan_year_pages drops the cells of other years.
    return {std::max(begins - days{1}, first), std::min(ends, last)};
}

std::string tibetan_year_pages(int32_t year, const std::vector<tsurphu::Day>& days,
                               const PageOptions& options) {
    std::vector<LunarCell> cells = lunar_cells(days);
    // The test is on the cell's year, not the day's, so a day on the boundary can lose its own
    // lunar day 30 and still keep the omitted 1 of the new year.
    std::erase_if(cells, [year](const LunarCell& c) { return c.year != year; });

    const std::string_view tradition = tradition_title(options.tradition);
    std::string out;
    out.reserve(128 * 1024);
    out += options.latin ? "<!DOCTYPE html>\n<html lang=\"en\">\n" : "<!DOCTYPE html>\n<html lang=\"bo\">\n";
    out += "<head>\n<meta charset=\"utf-8\">\n<title>";
    if (options.latin) {
        out += "Tibetan year ";
        append_number(out, year);
        out += ", ";
        append_escaped(out, tradition);
    } else {
        append_escaped(out, std::string(tsurphu::year_name(year, tsurphu::Script::tibetan)) + " " +
                                tsurphu::digits(year, tsurphu::Script::tibetan) + std::string(bo::shad) +
                                " " + tradition_line(options.tradition, tsurphu::Script::tibetan));
    }
    out += "</title>\n<style>\n";
    out += page_style;
    // This comes after page_style so that its rules win over shared ones of equal weight.
    out += tibetan_style;
    // The height comes from the constant that lunar_label_room subtracts, which keeps the heading
    // and the cells' room in step.
    out += ".tibetan-month header { height: " + millimetres(tibetan_heading) +
           "; }\np.western { font-size: ";
    append_number(out, western_size);
    out += "pt; }\n";
    out += paper_style(options.paper);
    out += "</style>\n</head>\n<body>\n";
    // Each turn makes one page from the run of cells i to j, both included, that share a month.
    // With no cells left the document has an empty body.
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
                        tsurphu::digits(year, tsurphu::Script::tibetan),
                    options.latin, options.tibetan);
        out += "</span></h1><p class=\"tibetan\">";
        // An omitted first cell may hang on the last day of the month before, whose month name
        // would be the wrong one here, so the name is left out.
        if (!c.day->month_name.empty() && !c.omitted) {
            append_both(out, c.day->month_name,
                        tsurphu::names(*c.day, tsurphu::Script::tibetan).month_name, options.latin,
                        options.tibetan);
            out += "<br>";
        }
        if (options.latin)
            append_escaped(out, date_text(*cells[i].day) + " \u2013 " + date_text(*cells[j].day));
        else
            append_escaped(out, span_text_iso(*cells[i].day, *cells[j].day));
        out += "<br><span class=\"tradition\">";
        append_both(out, tradition_line(options.tradition, tsurphu::Script::latin),
                    tradition_line(options.tradition, tsurphu::Script::tibetan), options.latin,
                    options.tibetan);
        out += "</span></p></header>\n<div class=\"lunar-grid\">\n";
        // Rounded up to whole rows: 29 or 30 cells make 5 rows, 31 make 6.
        const int rows = static_cast<int>((j - i + 1 + 5) / 6);
        for (size_t k = i; k <= j; ++k) append_cell(out, cells[k], options, rows);
        out += "\n</div>\n</section>\n";
        i = j + 1;
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace print
