// SPDX-License-Identifier: MIT
#include "print/pdf_pages.h"

#include <algorithm>
#include <string_view>

#include "formats/day_json.h"
#include "formats/observances.h"
#include "print/day_cell.h"
#include "print/labels.h"
#include "print/pdf_document.h"
#include "query/day_observances.h"

namespace print {

namespace {

using namespace std::chrono;
using namespace pdf;
using tsurphu::Script;

// The legend at the foot of a month page: each mark as the cells draw it,
// with what it means.
void legend(Document& doc, Box box, const Scripts& s) {
    // Each key gets a slot of equal width, with its sample at the left and its text in the rest.
    Typesetter& t = doc.t();
    struct Key {
        int sample;  // 0 western day, 1 lunar day, 2 doubled, 3 omitted, 4 month bar, 5 phases
        std::string latin, tibetan;
    };
    std::vector<Key> keys;
    const std::string nine = s.tibetan ? tsurphu::digits(9, Script::tibetan) : "9";
    // This key has no Tibetan text, so it is left out where no English is wanted. The row then has
    // five keys instead of six, and the slots grow wider.
    if (s.latin) keys.push_back({0, "western day", ""});
    keys.push_back({1, "lunar day", std::string(bo::lunar_day)});
    keys.push_back({2, "a lunar day on two days: 1st, 2nd",
                    std::string(bo::first_of_two) + std::string(bo::shad) + " " +
                        std::string(bo::second_of_two)});
    keys.push_back({3, "a lunar day omitted, within this day",
                    std::string(tsurphu::omitted_day_word(Script::tibetan))});
    keys.push_back({4, "first day of a Tibetan month", std::string(bo::month)});
    // The phases' glyphs speak for themselves where no English is wanted.
    keys.push_back({5, "new moon, first quarter, full moon, last quarter", ""});
    const double slot = box.w / static_cast<double>(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        const double x = box.x + slot * static_cast<double>(i);
        // The phases' sample is four glyphs in a row and needs more room than a ring or a number.
        const double sample_w = k.sample == 5 ? 15 * mm : 9 * mm;
        const double cy = box.y + box.h / 2;
        const std::string one = s.tibetan ? tsurphu::digits(1, Script::tibetan) : "1";
        switch (k.sample) {
            case 0: {
                Piece p = en("18", 13, true);
                p.face = Face::serif;
                t.stack({p}, {x, box.y, sample_w - 1 * mm, box.h}, VAlign::middle);
                break;
            }
            // A ring 6.5 mm across, centred 3.5 mm into the slot, ends at 6.75 mm and so stays
            // clear of the text that starts at 9 mm.
            case 1: ring(t, x + 3.5 * mm, cy, 6.5 * mm, one, s.tibetan, false, false, ink); break;
            case 2: ring(t, x + 3.5 * mm, cy, 6.5 * mm, nine, s.tibetan, true, false, ink); break;
            case 3: {
                // The dashed frame, not a ring, is the sample here, because day_cell marks omitted
                // days with dashed labels.
                const std::string fifteen = s.tibetan ? tsurphu::digits(15, Script::tibetan) : "15";
                Piece p = s.tibetan ? tib(fifteen, 7) : en(fifteen, 7);
                p.frame = Frame::dashed;
                t.stack({p}, {x, box.y, sample_w - 1 * mm, box.h}, VAlign::middle);
                break;
            }
            case 4: fill(doc.cr(), {x + 1 * mm, box.y + 1 * mm, 1.6 * mm, box.h - 2 * mm}, red); break;
            case 5:
                t.stack({en("\u25cf \u25d0 \u25cb \u25d1", 10)}, {x, box.y, sample_w - 1 * mm, box.h},
                        VAlign::middle);
                break;
        }
        std::vector<Piece> text;
        // A key without Tibetan text comes out as its English alone, since add passes over empty
        // texts.
        add(text, s, en(k.latin, 7.5), tib(k.tibetan, 7.5));
        t.stack(text, {x + sample_w, box.y, slot - sample_w - 2 * mm, box.h}, VAlign::middle);
    }
}

// Where a Tibetan year of a page's span begins: "Fire-male-Horse year
// 2026: month 12, month 1" as tibetan_span gives them, joined.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    // The separator goes in only once there is text before it, so one part comes back unchanged
    // and no parts give an empty string.
    std::string s;
    for (const std::string& p : parts) {
        if (!s.empty()) s += between;
        s += p;
    }
    return s;
}

// The observances of a day cell as labels, the most important first.
void observance_labels(std::vector<Piece>& out, const tsurphu::Day& day, bool month_start,
                       const Scripts& s, const std::vector<query::Kept>& kept) {
    // The list is walked twice: New Year labels first, then the month's start, then the other
    // observances in the order given.
    const std::vector<formats::Observance> observances = query::observances_of(day, kept);
    for (const formats::Observance& o : observances)
        if (o.kind == formats::ObservanceKind::new_year)
            add(out, s, with(en("New Year \u00b7 " + std::string(o.label), 7.5, true, false, red), Align::left, Frame::gold),
                with(tib(std::string(o.label_bo), 7.5, red), Align::left, Frame::gold), 1);
    // The New Year day that begins month 1 says so already (its bar marks
    // the month's first day).
    if (month_start && !(day.losar && day.month == 1)) {
        // The month's own name, where it has one, is appended to the Latin label only.
        std::string latin = month_start_label(day, tsurphu::Script::latin);
        if (!day.month_name.empty()) latin += " \u00b7 " + std::string(day.month_name);
        add(out, s, en(latin, 7, true), tib(month_start_label(day, tsurphu::Script::tibetan, true), 7), 1);
    }
    for (const formats::Observance& o : observances) {
        if (o.kind == formats::ObservanceKind::new_year) continue;
        std::string latin(o.label), tibetan(o.label_bo);
        // An observance whose lunar day was omitted is shown on this civil day, so the label names
        // the lunar day it belongs to, which differs from the number in the cell's ring.
        if (o.omitted) {
            latin += " (omitted " + formats::ordinal(o.lunar_day) + ")";
            tibetan += " (" + std::string(tsurphu::lunar_day_name(o.lunar_day, Script::tibetan)) + " " +
                       std::string(tsurphu::omitted_day_word(Script::tibetan)) + ")";
        }
        // An anniversary's text is as its file writes it: shown once.
        if (o.kind == formats::ObservanceKind::anniversary && s.latin) tibetan.clear();
        const bool festival = o.kind == formats::ObservanceKind::festival;
        // Festivals stand out by red and italics, the rest by a bullet. With both scripts the
        // Tibetan follows the English in one paragraph, so the bullet goes on the Tibetan only
        // when it stands alone. This also keeps an anniversary's cleared Tibetan text empty.
        if (!festival) {
            latin = "\u2022 " + latin;
            if (!s.latin) tibetan = "\u2022 " + tibetan;
        }
        add(out, s, en(latin, 7, false, festival, festival ? red : ink),
            tib(tibetan, 7, festival ? red : ink), 1);
    }
}

// A day of a month page.
void day_cell(Document& doc, Box cell, const tsurphu::Day& day, const tsurphu::Day* previous,
              bool today, const PdfOptions& pdf, const std::vector<query::Kept>& kept) {
    Typesetter& t = doc.t();
    const Scripts& s = doc.scripts();
    // The day before may be null, at the very start of the days given; begins_month receives it as
    // it is.
    const bool month_start = begins_month(day, previous);
    // The grounds are painted before any text, and the month's bar after the New Year ground,
    // which would otherwise cover it.
    if (day.losar) fill(doc.cr(), cell, {0.984, 0.957, 0.867});
    if (month_start) fill(doc.cr(), {cell.x, cell.y, 1.6 * mm, cell.h}, red);
    if (today) {
        // A stroke lies half on each side of its path, so a frame 1 mm wide drawn 0.5 mm inside
        // the cell has its outer edge on the cell's edge and does not run into the neighbours.
        cairo_set_source_rgb(doc.cr(), ink.r, ink.g, ink.b);
        cairo_set_line_width(doc.cr(), 1 * mm);
        cairo_rectangle(doc.cr(), cell.x + 0.5 * mm, cell.y + 0.5 * mm, cell.w - 1 * mm, cell.h - 1 * mm);
        cairo_stroke(doc.cr());
    }
    const double pad_x = 1.6 * mm, pad_y = 1 * mm;
    // On a month's first day the content moves right by the bar's width and narrows by the same
    // amount, so its right edge stays put. A cell 40 mm wide leaves 36.8 mm on an ordinary day and
    // 35.2 mm beside a bar.
    const Box in{cell.x + pad_x + (month_start ? 1.6 * mm : 0), cell.y + pad_y,
                 cell.w - 2 * pad_x - (month_start ? 1.6 * mm : 0), cell.h - 2 * pad_y};
    // The figures: western day, lunar day in its ring and its marks.
    const double top = std::min(7.5 * mm, in.h * 0.4);
    Piece civil = en(std::to_string(static_cast<unsigned>(day.western.day())), 19, true);
    civil.face = Face::serif;
    t.stack({civil}, {in.x, in.y, in.w * 0.42, top}, VAlign::top);
    const double d = top;
    // Both civil days of a doubled lunar day get the double ring; the marks further down tell the
    // first from the second.
    const bool doubled = day.day_kind != tsurphu::DayKind::normal;
    ring(t, in.x + in.w - d / 2, in.y + d / 2, d,
         s.tibetan ? tsurphu::digits(day.lunar_day, Script::tibetan) : std::to_string(day.lunar_day),
         s.tibetan, doubled, false, ink);
    // The right edge of the space still free in the top row. The ring has taken its share; the
    // phases, if any, take theirs next, and the marks of a doubled day get what remains.
    double right = in.x + in.w - d - 0.8 * mm;
    // The phase once, at the first civil day of a doubled lunar day; that
    // of a lunar day omitted within the day after it.
    std::string phases;
    if (day.day_kind != tsurphu::DayKind::second) phases += moon_phase(day.lunar_day).glyph;
    for (const int32_t n : day.omitted) phases += moon_phase(n).glyph;
    if (!phases.empty()) {
        const double w = 4.2 * mm;
        Piece p = en(phases, 11);
        p.align = Align::right;
        t.stack({p}, {right - w, in.y, w, top}, VAlign::middle);
        right -= w + 0.5 * mm;
    }
    if (doubled) {
        const bool first = day.day_kind == tsurphu::DayKind::first;
        std::vector<Piece> marks;
        add(marks, s, with(en(first ? "1st" : "2nd", 7, true), Align::right),
            with(tib(std::string(first ? bo::first_of_two : bo::second_of_two), 6), Align::right));
        // The marks start where the western day's box ends, at 42% of the width. The lower bound
        // keeps the box's width positive when the ring and phases leave no room in a narrow cell.
        const double left = in.x + in.w * 0.42;
        t.stack(marks, {left, in.y, std::max(1.0, right - left), top}, VAlign::middle);
    }

    // Below them, the labels.
    std::vector<Piece> labels;
    // The order of the pushes is the order of the labels: today, omitted days, New Year, month
    // start, other observances and last the almanac lines, if asked for.
    if (today)
        add(labels, s, with(en("TODAY", 7, true, false, white), Align::right, Frame::inverse),
            with(tib(std::string(bo::today), 6.5, white), Align::right, Frame::inverse));
    for (const int32_t n : day.omitted)
        add(labels, s, with(en(std::to_string(n) + " omitted", 7), Align::right, Frame::dashed),
            with(tib(std::string(tsurphu::lunar_day_name(n, Script::tibetan)) + " " +
                         std::string(tsurphu::omitted_day_word(Script::tibetan)),
                     6.5),
                 Align::right, Frame::dashed),
            0.5);
    observance_labels(labels, day, month_start, s, kept);
    if (pdf.almanac) almanac(labels, day, s);
    // The top row takes at most 40% of the inner height, so the larger part of the cell is left
    // for the labels, down to the lower padding.
    const double below = top + 0.6 * mm;
    t.stack(labels, {in.x, in.y + below, in.w, in.h - below});
}

// A day of a neighbouring month that fills the first or last week.
void filler_cell(Document& doc, Box cell, year_month_day date, const tsurphu::Day* day) {
    Typesetter& t = doc.t();
    fill(doc.cr(), cell, {0.949, 0.949, 0.949});
    const double pad_x = 1.6 * mm, pad_y = 1 * mm;
    const Box in{cell.x + pad_x, cell.y + pad_y, cell.w - 2 * pad_x, cell.h - 2 * pad_y};
    const double top = std::min(6.5 * mm, in.h * 0.4);
    Piece civil = en(std::to_string(static_cast<unsigned>(date.day())), 15, false, false, grey);
    civil.face = Face::serif;
    t.stack({civil}, {in.x, in.y, in.w * 0.5, top});
    // The day is null when the date lies outside the days given; the cell then shows its western
    // number alone. The ring is single here even for a doubled lunar day.
    if (day) {
        const bool tibetan = doc.scripts().tibetan;
        ring(t, in.x + in.w - top / 2, in.y + top / 2, top,
             tibetan ? tsurphu::digits(day->lunar_day, Script::tibetan) : std::to_string(day->lunar_day),
             tibetan, false, false, grey);
    }
}

// The days of the pages looked up by date.
const tsurphu::Day* find(const std::vector<tsurphu::Day>& days, sys_days date) {
    // The date's distance from the first day is used as the index, so the days must be in order,
    // one for each civil day without gaps. With days from 1 December, 5 December is index 4. The
    // sign is tested before the cast, which would turn a negative distance into a huge index.
    if (days.empty()) return nullptr;
    const auto i = (date - sys_days(days.front().western)).count();
    if (i < 0 || static_cast<size_t>(i) >= days.size()) return nullptr;
    return &days[static_cast<size_t>(i)];
}

void month_page(Document& doc, year_month ym, const std::vector<tsurphu::Day>& days,
                const PageOptions& options, const PdfOptions& pdf) {
    const Scripts& s = doc.scripts();
    // The grid is widened to whole weeks; weekday differences are taken modulo 7 and lie between 0
    // and 6. February 2027 runs from a Monday to a Sunday: with weeks from Sunday the grid goes
    // from 31 January to 6 March, 35 days or five rows.
    const sys_days first = sys_days(ym / 1);
    const sys_days last = sys_days(ym / std::chrono::last);
    const sys_days grid_start = first - (weekday(first) - options.week_start);
    const sys_days grid_end = last + (std::chrono::days(6) - (weekday(last) - options.week_start));
    std::vector<const tsurphu::Day*> month_days;
    for (sys_days d = first; d <= last; d += std::chrono::days(1)) {
        const tsurphu::Day* day = find(days, d);
        // Checked for the whole month before anything is drawn; the grid loop below relies on it
        // when it dereferences the result of find for days of the month.
        if (!day) throw std::invalid_argument("calendar_pdf: no civil day for " + iso(d));
        month_days.push_back(day);
    }

    // The heading.
    Piece title = s.latin ? en(std::string(formats::month_name(ym.month())) + " " +
                                   std::to_string(static_cast<int>(ym.year())),
                               30, true)
                          : en(iso_month(ym), 30, true);
    title.face = Face::serif;
    std::vector<Piece> right;
    // The Tibetan parts are parted by a shad with a space on either side, where the English has a
    // semicolon.
    std::string shad(" ");
    shad += bo::shad;
    shad += ' ';
    add_lines(right, s, en(joined(tibetan_span(month_days, tsurphu::Script::latin), "; "), 10.5),
              tib(joined(tibetan_span(month_days, tsurphu::Script::tibetan), shad), 10.5));
    add_lines(right, s,
        en(tradition_line(options.tradition, tsurphu::Script::latin), 8.5, false, true, soft),
        tib(tradition_line(options.tradition, tsurphu::Script::tibetan), 8, soft), 1);
    heading(doc, {title}, right);

    // The weekday names.
    const PageGeometry& g = doc.g();
    const Box in = doc.inner();
    const double col = in.w / 7;
    const double wy = in.y + g.heading + g.gap;
    // Adding days to a weekday wraps around after Saturday, so the names start at the chosen first
    // day of the week and match the columns of the grid.
    for (unsigned w = 0; w < 7; ++w) {
        const weekday wd = options.week_start + std::chrono::days(w);
        std::vector<Piece> names;
        add(names, s, en(std::string(formats::weekday_name(wd)), 9, true),
            tib(std::string(tsurphu::weekday_name(wd, Script::tibetan)), 8.5));
        // Without Tibetan script the Tibetan weekday's name is still given, in the Latin face
        // below the English one.
        if (!s.tibetan) names.push_back(en(std::string(tibetan_weekday_name(wd)), 8, false, true, soft));
        doc.t().stack(names, {in.x + col * w + 1.6 * mm, wy, col - 3.2 * mm, g.weekdays - 1}, VAlign::bottom);
    }
    // The rule is 1.4 wide and centred 0.7 above the grid, so its lower edge meets the top of the
    // first row.
    line(doc.cr(), in.x, wy + g.weekdays - 0.7, in.x + in.w, wy + g.weekdays - 0.7, 1.4, ink);

    // The weeks.
    const int weeks = static_cast<int>(((grid_end - grid_start).count() + 1) / 7);
    const double top = wy + g.weekdays;
    const double bottom = in.y + in.h - g.legend - g.gap;
    const double row = (bottom - top) / weeks;
    // Counts cells from the grid's start: the remainder by 7 is the column and the quotient the
    // row, so cell 9 is in the third column of the second row.
    int i = 0;
    for (sys_days d = grid_start; d <= grid_end; d += std::chrono::days(1), ++i) {
        const Box cell{in.x + col * (i % 7), top + row * (i / 7), col, row};
        if (d < first || d > last)
            filler_cell(doc, cell, year_month_day(d), find(days, d));
        else
            day_cell(doc, cell, *find(days, d), find(days, d - std::chrono::days(1)), options.today == d, pdf,
                     options.kept);
    }
    // The grid's lines, over the cells' grounds.
    cairo_set_source_rgb(doc.cr(), 0.42, 0.42, 0.42);
    cairo_set_line_width(doc.cr(), 0.85);
    for (int c = 0; c <= 7; ++c) {
        cairo_move_to(doc.cr(), in.x + col * c, top);
        cairo_line_to(doc.cr(), in.x + col * c, bottom);
    }
    // Starts at 1 because the rule under the weekday names already closes the grid at the top.
    for (int r = 1; r <= weeks; ++r) {
        cairo_move_to(doc.cr(), in.x, top + row * r);
        cairo_line_to(doc.cr(), in.x + in.w, top + row * r);
    }
    // The lines were gathered into one path, so this single stroke draws them all in one colour
    // and width.
    cairo_stroke(doc.cr());

    legend(doc, {in.x, in.y + in.h - g.legend, in.w, g.legend}, s);
    doc.end_page();
}

// The opening page: the New Year the year holds, its festivals and the
// Tibetan months that meet it, each with its western days.
void opening_page(Document& doc, int32_t year, const std::vector<tsurphu::Day>& days,
                  const PageOptions& options) {
    const Scripts& s = doc.scripts();
    Piece title = en(std::to_string(year), 30, true);
    title.face = Face::serif;
    std::vector<Piece> right;
    add_lines(right, s, en(tradition_line(options.tradition, tsurphu::Script::latin), 13, false, true, soft),
        tib(tradition_line(options.tradition, tsurphu::Script::tibetan), 12, soft));
    heading(doc, {title}, right);

    const Box in = doc.inner();
    const double top = in.y + doc.g().heading + doc.g().gap + 1 * mm;
    // The New Years.
    std::vector<Piece> new_years;
    // The days given may reach into the neighbouring years, whose New Years are kept off this page
    // by these bounds.
    const sys_days first = sys_days(std::chrono::year{static_cast<int>(year)} / January / 1);
    const sys_days last = sys_days(std::chrono::year{static_cast<int>(year)} / December / 31);
    for (const tsurphu::Day& d : days) {
        const sys_days date{d.western};
        if (!d.losar || date < first || date > last) continue;
        // A New Year day that does not fall in month 1 still carries the old Tibetan year, so the
        // year it opens is one more: a day in month 12 of 2026 is labelled with 2027, as is one in
        // month 1 of 2027.
        const int32_t y = d.month == 1 ? d.tibetan_year : d.tibetan_year + 1;
        add_lines(new_years, s,
            en(new_year_line(d, y, tsurphu::Script::latin), 13, true), tib(new_year_line(d, y, tsurphu::Script::tibetan), 12), 2);
    }
    // A fixed height, so the two columns below start at the same place however many New Year lines
    // there are.
    const double ny_h = 22 * mm;
    doc.t().stack(new_years, {in.x, top, in.w, ny_h});

    // Two columns: the festivals, the Tibetan months.
    const double col_top = top + ny_h + 2 * mm;
    // Two equal columns with 12 mm between them; the second ends at the right margin.
    const double col_w = (in.w - 12 * mm) / 2;
    std::vector<Piece> festivals;
    add(festivals, s, en("Festivals", 13, true, false, red), tib(std::string(bo::festival), 12, red));
    // The English text opens with the western dates. The Tibetan gets them, in digits, only when
    // it stands alone; otherwise they would appear twice in the same paragraph.
    for (const FestivalRow& f : year_festivals(year, days))
        add(festivals, s, en(span_text(f.from, f.to) + "  " + formats::summary(f.observance), 9),
            tib((s.latin ? "" : span_iso(f.from, f.to) + "  ") +
                    formats::summary(f.observance, Script::tibetan),
                8.5),
            2.5);
    doc.t().stack(festivals, {in.x, col_top, col_w, in.y + in.h - col_top});
    std::vector<Piece> months;
    add(months, s, en("Tibetan months", 13, true, false, red), tib(std::string(bo::month), 12, red));
    // Each row is named from the day its first member points to, while its dates come from the row
    // itself and follow the same rule as the festivals'.
    for (const MonthRow& m : year_months(year, days)) {
        const tsurphu::Day& a = *m.first;
        add(months, s, en(span_text(m.from, m.to) + "  " + month_row_name(a, tsurphu::Script::latin), 9),
            tib((s.latin ? "" : span_iso(m.from, m.to) + "  ") + month_row_name(a, tsurphu::Script::tibetan), 8.5), 2.5);
    }
    doc.t().stack(months, {in.x + col_w + 12 * mm, col_top, col_w, in.y + in.h - col_top});
    doc.end_page();
}

}  // namespace

// Writes thirteen pages: the opening one, then January to December. The days must hold every civil
// day of the year, or month_page throws std::invalid_argument; days beyond either end are optional
// and fill in the rings of the neighbouring months' cells.
std::string calendar_pdf(int32_t year, const std::vector<tsurphu::Day>& days,
                         const PageOptions& options, const PdfOptions& pdf, const PdfFonts& fonts) {
    Document doc(options, pdf, fonts, title_of("Tibetan calendar", year, options.tradition),
                 "The western year " + std::to_string(year) +
                     " month by month, with its Tibetan months, lunar days and festivals");
    opening_page(doc, year, days, options);
    for (unsigned m = 1; m <= 12; ++m)
        month_page(doc, std::chrono::year{static_cast<int>(year)} / month{m}, days, options, pdf);
    // Must come last: it destroys the drawing context, and only then are the bytes complete. It
    // throws when cairo reports an error on the surface.
    return doc.finish();
}

}  // namespace print
