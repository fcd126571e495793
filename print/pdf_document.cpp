// SPDX-License-Identifier: MIT
#include "print/pdf_document.h"

#include <cmath>

#include "formats/day_json.h"

namespace print::pdf {

using namespace std::chrono;
using tsurphu::Script;


// "2027-02-07", a western date in a page without English.
std::string iso(sys_days d) { return formats::iso_date(year_month_day(d)); }

// "2027-02-07 – 2027-02-21", a span of western days without English.
std::string span_iso(sys_days from, sys_days to) {
    return from == to ? iso(from) : iso(from) + " \u2013 " + iso(to);
}

Piece en(std::string text, double size, bool bold, bool italic, Rgb colour) {
    Piece p;
    p.text = std::move(text);
    p.size = size;
    p.bold = bold;
    p.italic = italic;
    p.colour = colour;
    return p;
}
Piece tib(std::string text, double latin_size, Rgb colour) {
    Piece p;
    p.text = std::move(text);
    p.face = Face::tibetan;
    p.size = latin_size * tibetan_scale;
    p.colour = colour;
    return p;
}
Piece with(Piece p, Align a, Frame f, double space) {
    p.align = a;
    p.frame = f;
    p.space_before = space;
    return p;
}

// A text in the page's scripts: the English, then the Tibetan on a line of
// its own, or one of them.
void add_lines(std::vector<Piece>& out, const Scripts& s, Piece latin, Piece tibetan, double space) {
    bool first = true;
    for (Piece* p : {&latin, &tibetan}) {
        const bool wanted = p == &latin ? s.latin : s.tibetan;
        if (!wanted || p->text.empty()) continue;
        p->space_before = first ? space : 0.3;
        out.push_back(*p);
        first = false;
    }
}

// The same, the Tibetan after the English in one paragraph.
void add(std::vector<Piece>& out, const Scripts& s, Piece latin, Piece tibetan, double space) {
    if (s.both() && !latin.text.empty() && !tibetan.text.empty()) {
        latin.bo = tibetan.text;
        latin.space_before = space;
        out.push_back(std::move(latin));
        return;
    }
    add_lines(out, s, std::move(latin), std::move(tibetan), space);
}

void fill(cairo_t* cr, Box b, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_fill(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// The ring of a lunar day (double for a doubled one) with its number in it.
void ring(Typesetter& t, double cx, double cy, double d, const std::string& number, bool tibetan,
          bool doubled, bool dashed, Rgb colour) {
    cairo_t* cr = t.cr();
    cairo_save(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr, 0.9);
    if (dashed) {
        const double dash[] = {2.0, 1.4};
        cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, d / 2 - 0.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    if (doubled) {
        cairo_arc(cr, cx, cy, d / 2 - 2.2, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The number within the inner circle's width, and within the ring's
    // height by its logical box (Tibetan fonts' is tall).
    const double inner = (d - (doubled ? 4.4 : 1.8)) * 0.8;
    Piece p = tibetan ? tib(number, d * 0.44 / tibetan_scale, colour)
                      : en(number, d * 0.48, true, false, colour);
    t.centred(p, {cx - inner / 2, cy - d / 2, inner, d});
}

// The heading of a page: a title at the left, lines at the right, a red
// rule below.
void heading(Document& doc, const std::vector<Piece>& title, const std::vector<Piece>& right) {
    const Box in = doc.inner();
    const Box box{in.x, in.y, in.w, doc.g().heading};
    const double left_w = box.w * 0.42;
    doc.t().stack(title, {box.x, box.y, left_w, box.h - 2.5}, VAlign::bottom);
    std::vector<Piece> r = right;
    for (Piece& p : r) p.align = Align::right;
    doc.t().stack(r, {box.x + left_w + 4 * mm, box.y, box.w - left_w - 4 * mm, box.h - 2.5},
                  VAlign::bottom);
    line(doc.cr(), box.x, box.y + box.h - 1, box.x + box.w, box.y + box.h - 1, 2, red);
}

// The almanac lines of a day, in the page's scripts.
void almanac(std::vector<Piece>& out, const tsurphu::Day& day, const Scripts& s) {
    const std::vector<std::string> l = almanac_lines(day, Script::latin);
    const std::vector<std::string> b = almanac_lines(day, Script::tibetan);
    for (size_t i = 0; i < l.size() && i < b.size(); ++i)
        add(out, s, en(l[i], 6.5, false, i == 2, soft), tib(b[i], 6.5, soft), i == 0 ? 1 : 0);
}

std::string title_of(std::string_view what, int32_t year, tsurphu::Tradition t) {
    return std::string(what) + " " + std::to_string(year) + ", " + std::string(tradition_title(t));
}


}  // namespace print::pdf
