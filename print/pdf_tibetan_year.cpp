// SPDX-License-Identifier: MIT
// The PDF of a Tibetan year: a page per Tibetan month, its lunar days in
// six columns in the order they fall.
#include "print/pdf_pages.h"

#include <string_view>

#include "formats/day_json.h"
#include "formats/observances.h"
#include "print/day_cell.h"
#include "print/labels.h"
#include "print/pdf_document.h"
#include "print/tibetan_year_pages.h"
#include "query/day_observances.h"

namespace print {

namespace {

using namespace std::chrono;
using namespace pdf;
using tsurphu::Script;

// A lunar day of a Tibetan month's page.
void lunar_cell(Document& doc, Box cell, const LunarCell& c, const PdfOptions& pdf,
                const std::vector<query::Kept>& kept) {
    Typesetter& t = doc.t();
    const Scripts& s = doc.scripts();
    const tsurphu::Day& d = *c.day;
    // For an omitted lunar day, c.day is the civil day it falls within, whose day_kind describes
    // that day's own lunar day. The omitted cell must not take that kind as its own.
    const bool doubled = !c.omitted && d.day_kind != tsurphu::DayKind::normal;
    // A civil day can stand in two cells, its own and that of a lunar day omitted within it. If it
    // carries 2 with 1 omitted, only the omitted cell 1 passes this test; cell 2 fails on
    // c.lunar_day.
    const bool losar = d.losar && c.lunar_day == 1 && (c.omitted || d.lunar_day == 1);
    // The tint is laid down first, since cairo paints later drawing over it.
    if (losar) fill(doc.cr(), cell, {0.984, 0.957, 0.867});
    const double pad_x = 1.6 * mm, pad_y = 1 * mm;
    const Box in{cell.x + pad_x, cell.y + pad_y, cell.w - 2 * pad_x, cell.h - 2 * pad_y};
    // The ring takes at most 35% of the inner height, so that short rows keep room for text: 20 mm
    // gives 7 mm, and from about 25.7 mm up it stays at 9 mm.
    const double top = std::min(9 * mm, in.h * 0.35);
    ring(t, in.x + top / 2, in.y + top / 2, top,
         s.tibetan ? tsurphu::digits(c.lunar_day, Script::tibetan) : std::to_string(c.lunar_day),
         s.tibetan, doubled, c.omitted, ink);
    std::vector<Piece> marks;
    if (doubled) {
        const bool first = d.day_kind == tsurphu::DayKind::first;
        add(marks, s, with(en(first ? "1st" : "2nd", 7, true), Align::right),
            with(tib(std::string(first ? bo::first_of_two : bo::second_of_two), 6), Align::right));
    }
    // The phase goes by the cell's lunar day, which differs from the day's own in an omitted cell.
    // Of a doubled pair the second shows none.
    const MoonPhase phase = moon_phase(c.lunar_day);
    if (!phase.glyph.empty() && d.day_kind != tsurphu::DayKind::second)
    {
        std::string text(phase.glyph);
        if (s.latin) {
            text += ' ';
            text += phase.name;
        }
        marks.push_back(with(en(std::move(text), 8), Align::right));
    }
    t.stack(marks, {in.x + top + 1 * mm, in.y, in.w - top - 1 * mm, top}, VAlign::middle);

    std::vector<Piece> lines;
    const sys_days date{d.western};
    // The Tibetan line carries the western date only when the Latin line, which otherwise holds
    // it, is switched off.
    add(lines, s, en((c.omitted ? "omitted within " : "") + date_text(d), 8.5),
        tib((c.omitted ? std::string(tsurphu::omitted_day_word(Script::tibetan)) + " " : "") +
                (s.latin ? std::string(tsurphu::weekday_name(d.weekday, Script::tibetan))
                         : iso(date) + " " + std::string(tsurphu::weekday_name(d.weekday, Script::tibetan))),
            8));
    // The observances are those of the whole civil day, so each is matched to the cell by lunar
    // day and by omission. With 15 omitted in the day of 14, what belongs to 15 goes to the
    // omitted cell and not to 14.
    for (const formats::Observance& o : query::observances_of(d, kept)) {
        if (o.lunar_day != c.lunar_day || o.omitted != c.omitted) continue;
        if (o.kind == formats::ObservanceKind::new_year) {
            if (!losar) continue;
            add(lines, s, with(en("New Year \u00b7 Losar", 7.5, true, false, red), Align::left, Frame::gold),
                with(tib(std::string(o.label_bo), 7.5, red), Align::left, Frame::gold), 1);
            continue;
        }
        if (d.day_kind == tsurphu::DayKind::second) continue;  // told on the first
        const bool festival = o.kind == formats::ObservanceKind::festival;
        add(lines, s,
            en(festival ? formats::summary(o) : "\u2022 " + std::string(o.label), 7, false, festival,
               festival ? red : ink),
            // An anniversary's text is as its file writes it: shown once.
            tib(festival ? formats::summary(o, Script::tibetan)
                : o.kind == formats::ObservanceKind::anniversary && s.latin
                    ? std::string()
                    : (s.latin ? "" : "\u2022 ") + std::string(o.label_bo),
                7,
                festival ? red : ink),
            1);
    }
    // The almanac values belong to the civil day, which an omitted cell shares with another cell,
    // so they are left out here.
    if (pdf.almanac && !c.omitted) almanac(lines, d, s);
    t.stack(lines, {in.x, in.y + top + 0.6 * mm, in.w, in.h - top - 0.6 * mm});
}

}  // namespace

std::string tibetan_year_pdf(int32_t year, const std::vector<tsurphu::Day>& days,
                             const PageOptions& options, const PdfOptions& pdf,
                             const PdfFonts& fonts) {
    std::vector<LunarCell> cells = lunar_cells(days);
    // The days handed in may reach into the neighbouring Tibetan years; without this their months
    // would get pages too.
    std::erase_if(cells, [year](const LunarCell& c) { return c.year != year; });
    Document doc(options, pdf, fonts, title_of("Tibetan year", year, options.tradition),
                 "The Tibetan year " + std::to_string(year) +
                     " month by month, its lunar days in order with their western dates");
    const Scripts& s = doc.scripts();
    const PageGeometry& g = doc.g();
    // Each pass takes one run of cells of the same month, i to j inclusive, and makes one page of
    // it. This relies on a month's cells standing next to each other; with no cells the document
    // gets no month page.
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        while (j + 1 < cells.size() && same_month(cells[j + 1], cells[i])) ++j;
        const LunarCell& c = cells[i];
        const std::string month = month_title(year, c, Script::latin);
        const tsurphu::Names b = tsurphu::names(*c.day, Script::tibetan);
        std::vector<Piece> title;
        Piece t1 = en(month, 24, true);
        t1.face = Face::serif;
        add(title, s, t1,
            tib(month_title(year, c, Script::tibetan), s.latin ? 13 : 20));
        add(title, s, en(std::string(tsurphu::year_name(year)) + " year " + std::to_string(year), 12, false, false, red),
            tib(std::string(tsurphu::year_name(year, Script::tibetan)) + " " + tsurphu::digits(year, Script::tibetan), 10, red));
        std::vector<Piece> right;
        // When the month's first lunar day is omitted, c.day may still be the last day of the
        // month before, and its month_name would be the wrong one.
        if (!c.day->month_name.empty() && !c.omitted)
            add_lines(right, s, en(std::string(c.day->month_name), 10), tib(std::string(b.month_name), 9.5));
        // The dates are those of the first and last cells. Without Latin text the Tibetan side
        // gives the same span as ISO dates.
        add_lines(right, s, en(date_text(*cells[i].day) + " \u2013 " + date_text(*cells[j].day), 10),
            tib(s.latin ? "" : span_iso(sys_days(cells[i].day->western), sys_days(cells[j].day->western)), 9));
        add_lines(right, s, en(tradition_line(options.tradition, tsurphu::Script::latin), 8.5, false, true, soft),
            tib(tradition_line(options.tradition, tsurphu::Script::tibetan), 8, soft), 1);
        heading(doc, title, right);

        const Box in = doc.inner();
        const double top = in.y + g.heading + g.gap;
        const size_t n = j - i + 1;
        // Rounded up to whole rows: 30 cells make 5 rows, 31 make 6. The run holds at least one
        // cell, so rows is never 0 in the division below.
        const size_t rows = (n + 5) / 6;
        const double col = in.w / 6, row = (in.y + in.h - top) / static_cast<double>(rows);
        for (size_t k = 0; k < n; ++k)
            lunar_cell(doc, {in.x + col * static_cast<double>(k % 6), top + row * static_cast<double>(k / 6), col, row},
                       cells[i + k], pdf, options.kept);
        // The grid is drawn after the cells so that a tinted cell does not cover its lines. Both
        // loops only add to one path, which the single cairo_stroke draws: 7 upright lines and
        // rows + 1 level ones.
        cairo_set_source_rgb(doc.cr(), 0.42, 0.42, 0.42);
        cairo_set_line_width(doc.cr(), 0.85);
        for (int x = 0; x <= 6; ++x) {
            cairo_move_to(doc.cr(), in.x + col * x, top);
            cairo_line_to(doc.cr(), in.x + col * x, top + row * static_cast<double>(rows));
        }
        for (size_t r = 0; r <= rows; ++r) {
            cairo_move_to(doc.cr(), in.x, top + row * static_cast<double>(r));
            cairo_line_to(doc.cr(), in.x + in.w, top + row * static_cast<double>(r));
        }
        cairo_stroke(doc.cr());
        doc.end_page();
        i = j + 1;
    }
    return doc.finish();
}

}  // namespace print
