// SPDX-License-Identifier: MIT
#include "print/pdf_pages.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "formats/day_json.h"
#include "formats/observances.h"
#include "print/day_cell.h"
#include "print/labels.h"
#include "print/tibetan_year_pages.h"
#include "print/typeset.h"

namespace print {

namespace {

using namespace std::chrono;
using tsurphu::Script;

constexpr double mm = 72.0 / 25.4;

// Words of the pages in Tibetan script, for the pages wholly in Tibetan.
namespace bo {
constexpr std::string_view calendar = "བོད་ཀྱི་ལོ་ཐོ";
constexpr std::string_view tsurphu_tradition = "མཚུར་ལུགས";
constexpr std::string_view phugpa_tradition = "ཕུག་ལུགས";
constexpr std::string_view month = "ཟླ་བ";
constexpr std::string_view lunar_day = "ཚེས";
constexpr std::string_view festival = "དུས་ཆེན";
constexpr std::string_view first_of_two = "ཚེས་ལྷག་སྔ་མ";
constexpr std::string_view second_of_two = "ཚེས་ལྷག་ཕྱི་མ";
constexpr std::string_view today = "དེ་རིང";
constexpr std::string_view shad = "\u0F0D";
}  // namespace bo

// The scripts of a page.
struct Scripts {
    bool latin, tibetan;
    bool both() const { return latin && tibetan; }
};

std::string tradition_bo(tsurphu::Tradition t) {
    return std::string(bo::calendar) + std::string(bo::shad) + " " +
           std::string(t == tsurphu::Tradition::phugpa ? bo::phugpa_tradition
                                                       : bo::tsurphu_tradition);
}

// "2027-02-07", a western date in a page without English.
std::string iso(sys_days d) { return formats::iso_date(year_month_day(d)); }

// "2027-02-07 – 2027-02-21", a span of western days without English.
std::string span_iso(sys_days from, sys_days to) {
    return from == to ? iso(from) : iso(from) + " \u2013 " + iso(to);
}

Piece en(std::string text, double size, bool bold = false, bool italic = false, Rgb colour = ink) {
    Piece p;
    p.text = std::move(text);
    p.size = size;
    p.bold = bold;
    p.italic = italic;
    p.colour = colour;
    return p;
}
Piece tib(std::string text, double latin_size, Rgb colour = ink) {
    Piece p;
    p.text = std::move(text);
    p.face = Face::tibetan;
    p.size = latin_size * tibetan_scale;
    p.colour = colour;
    return p;
}
Piece with(Piece p, Align a, Frame f = Frame::none, double space = 0) {
    p.align = a;
    p.frame = f;
    p.space_before = space;
    return p;
}

// A text in the page's scripts: the English, then the Tibetan on a line of
// its own, or one of them.
void add_lines(std::vector<Piece>& out, const Scripts& s, Piece latin, Piece tibetan, double space = 0) {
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
void add(std::vector<Piece>& out, const Scripts& s, Piece latin, Piece tibetan, double space = 0) {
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

// The pages being written: a PDF surface into a string.
class Document {
  public:
    Document(const PageOptions& options, const PdfOptions& pdf, const PdfFonts& fonts,
             const std::string& title, const std::string& subject)
        : geometry_(page_geometry(options.paper)), scripts_{options.latin || !options.tibetan, options.tibetan} {
        surface_ = cairo_pdf_surface_create_for_stream(write, &bytes_, geometry_.width,
                                                       geometry_.height);
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_SUBJECT, subject.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "tsurphu");
        // cairo dates the file now unless told a date: that of the options,
        // or the first second of 1970 when there is none, for the same
        // bytes at every run.
        const std::string date = iso_time(pdf.created.value_or(0));
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
        cr_ = cairo_create(surface_);
        setter_ = std::make_unique<Typesetter>(cr_, fonts.map(), fonts.tibetan_family());
    }
    ~Document() {
        setter_.reset();
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void end_page() { cairo_show_page(cr_); }

    std::string finish() {
        setter_.reset();
        cairo_destroy(cr_);
        cr_ = nullptr;
        cairo_surface_finish(surface_);
        const cairo_status_t status = cairo_surface_status(surface_);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(std::string("PDF: ") + cairo_status_to_string(status));
        return std::move(bytes_);
    }

    Typesetter& t() { return *setter_; }
    cairo_t* cr() { return cr_; }
    const PageGeometry& g() const { return geometry_; }
    const Scripts& scripts() const { return scripts_; }

    // The area within the margins.
    Box inner() const {
        return {geometry_.margin_x, geometry_.margin_y, geometry_.width - 2 * geometry_.margin_x,
                geometry_.height - 2 * geometry_.margin_y};
    }

  private:
    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    }
    static std::string iso_time(int64_t seconds) {
        const sys_seconds t{std::chrono::seconds(seconds)};
        const sys_days d = floor<days>(t);
        const hh_mm_ss<std::chrono::seconds> time{t - d};
        char buf[16];
        std::snprintf(buf, sizeof buf, "T%02d:%02d:%02dZ", static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()));
        return iso(d) + buf;
    }

    PageGeometry geometry_;
    Scripts scripts_;
    std::string bytes_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<Typesetter> setter_;
};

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

// The legend at the foot of a month page: each mark as the cells draw it,
// with what it means.
void legend(Document& doc, Box box, const Scripts& s) {
    Typesetter& t = doc.t();
    struct Key {
        int sample;  // 0 western day, 1 lunar day, 2 doubled, 3 omitted, 4 month bar, 5 phases
        std::string latin, tibetan;
    };
    std::vector<Key> keys;
    const std::string nine = s.tibetan ? tsurphu::digits(9, Script::tibetan) : "9";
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
            case 1: ring(t, x + 3.5 * mm, cy, 6.5 * mm, one, s.tibetan, false, false, ink); break;
            case 2: ring(t, x + 3.5 * mm, cy, 6.5 * mm, nine, s.tibetan, true, false, ink); break;
            case 3: {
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
        add(text, s, en(k.latin, 7.5), tib(k.tibetan, 7.5));
        t.stack(text, {x + sample_w, box.y, slot - sample_w - 2 * mm, box.h}, VAlign::middle);
    }
}

// Where a Tibetan year of a page's span begins: "Fire-male-Horse year
// 2026: month 12, month 1" as tibetan_span gives them, joined.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string s;
    for (const std::string& p : parts) {
        if (!s.empty()) s += between;
        s += p;
    }
    return s;
}

// The almanac lines of a day, in the page's scripts.
void almanac(std::vector<Piece>& out, const tsurphu::Day& day, const Scripts& s) {
    if (day.mansion.empty() && day.day_animal.empty()) return;
    const tsurphu::Names l = tsurphu::names(day, Script::latin);
    const tsurphu::Names b = tsurphu::names(day, Script::tibetan);
    // The parts of a line: a middle dot between them in Latin letters, the
    // shad in Tibetan.
    const auto three = [](std::string_view a, std::string_view b2, std::string c, bool bo) {
        std::string r(a);
        for (const std::string_view x : {b2, std::string_view(c)}) {
            if (x.empty()) continue;
            if (!r.empty()) r += bo ? "\u0F0D " : " \u00b7 ";
            r += x;
        }
        return r;
    };
    const std::string nine_l = day.nine_number ? std::to_string(day.nine_number) : "";
    const std::string nine_b = day.nine_number ? tsurphu::digits(day.nine_number, Script::tibetan) : "";
    add(out, s, en(three(l.mansion, l.element_pair, "", false), 6.5, false, false, soft),
        tib(three(b.mansion, b.element_pair, "", true), 6.5, soft), 1);
    add(out, s, en(three(l.day_animal, l.trigram, nine_l, false), 6.5, false, false, soft),
        tib(three(b.day_animal, b.trigram, nine_b, true), 6.5, soft));
    if (!l.notes.empty() || !b.notes.empty())
        add(out, s, en(std::string(l.notes), 6.5, false, true, soft), tib(std::string(b.notes), 6.5, soft));
}

// The observances of a day cell as labels, the most important first.
void observance_labels(std::vector<Piece>& out, const tsurphu::Day& day, bool month_start,
                       const Scripts& s) {
    const std::vector<formats::Observance> observances = formats::observances_on(day);
    for (const formats::Observance& o : observances)
        if (o.kind == formats::ObservanceKind::new_year)
            add(out, s, with(en("New Year \u00b7 " + std::string(o.label), 7.5, true, false, red), Align::left, Frame::gold),
                with(tib(std::string(o.label_bo), 7.5, red), Align::left, Frame::gold), 1);
    if (month_start) {
        std::string latin = month_start_label(day);
        if (!day.month_name.empty()) latin += " \u00b7 " + std::string(day.month_name);
        add(out, s, en(latin, 7, true), tib(month_start_label_bo(day, true), 7), 1);
    }
    for (const formats::Observance& o : observances) {
        if (o.kind == formats::ObservanceKind::new_year) continue;
        std::string latin(o.label), tibetan(o.label_bo);
        if (o.omitted) {
            latin += " (omitted " + formats::ordinal(o.lunar_day) + ")";
            tibetan += " (" + std::string(tsurphu::lunar_day_name(o.lunar_day, Script::tibetan)) + " " +
                       std::string(tsurphu::omitted_day_word(Script::tibetan)) + ")";
        }
        const bool festival = o.kind == formats::ObservanceKind::festival;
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
              bool today, const PdfOptions& pdf) {
    Typesetter& t = doc.t();
    const Scripts& s = doc.scripts();
    const bool month_start = begins_month(day, previous);
    if (day.losar) fill(doc.cr(), cell, {0.984, 0.957, 0.867});
    if (month_start) fill(doc.cr(), {cell.x, cell.y, 1.6 * mm, cell.h}, red);
    if (today) {
        cairo_set_source_rgb(doc.cr(), ink.r, ink.g, ink.b);
        cairo_set_line_width(doc.cr(), 1 * mm);
        cairo_rectangle(doc.cr(), cell.x + 0.5 * mm, cell.y + 0.5 * mm, cell.w - 1 * mm, cell.h - 1 * mm);
        cairo_stroke(doc.cr());
    }
    const double pad_x = 1.6 * mm, pad_y = 1 * mm;
    const Box in{cell.x + pad_x + (month_start ? 1.6 * mm : 0), cell.y + pad_y,
                 cell.w - 2 * pad_x - (month_start ? 1.6 * mm : 0), cell.h - 2 * pad_y};
    // The figures: western day, lunar day in its ring and its marks.
    const double top = std::min(7.5 * mm, in.h * 0.4);
    Piece civil = en(std::to_string(static_cast<unsigned>(day.western.day())), 19, true);
    civil.face = Face::serif;
    t.stack({civil}, {in.x, in.y, in.w * 0.42, top}, VAlign::top);
    const double d = top;
    const bool doubled = day.day_kind != tsurphu::DayKind::normal;
    ring(t, in.x + in.w - d / 2, in.y + d / 2, d,
         s.tibetan ? tsurphu::digits(day.lunar_day, Script::tibetan) : std::to_string(day.lunar_day),
         s.tibetan, doubled, false, ink);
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
        const double left = in.x + in.w * 0.42;
        t.stack(marks, {left, in.y, std::max(1.0, right - left), top}, VAlign::middle);
    }

    // Below them, the labels.
    std::vector<Piece> labels;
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
    observance_labels(labels, day, month_start, s);
    if (pdf.almanac) almanac(labels, day, s);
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
    if (day) {
        const bool tibetan = doc.scripts().tibetan;
        ring(t, in.x + in.w - top / 2, in.y + top / 2, top,
             tibetan ? tsurphu::digits(day->lunar_day, Script::tibetan) : std::to_string(day->lunar_day),
             tibetan, false, false, grey);
    }
}

// The days of the pages looked up by date.
const tsurphu::Day* find(const std::vector<tsurphu::Day>& days, sys_days date) {
    if (days.empty()) return nullptr;
    const auto i = (date - sys_days(days.front().western)).count();
    if (i < 0 || static_cast<size_t>(i) >= days.size()) return nullptr;
    return &days[static_cast<size_t>(i)];
}

void month_page(Document& doc, year_month ym, const std::vector<tsurphu::Day>& days,
                const PageOptions& options, const PdfOptions& pdf) {
    const Scripts& s = doc.scripts();
    const sys_days first = sys_days(ym / 1);
    const sys_days last = sys_days(ym / std::chrono::last);
    const sys_days grid_start = first - (weekday(first) - options.week_start);
    const sys_days grid_end = last + (std::chrono::days(6) - (weekday(last) - options.week_start));
    std::vector<const tsurphu::Day*> month_days;
    for (sys_days d = first; d <= last; d += std::chrono::days(1)) {
        const tsurphu::Day* day = find(days, d);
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
    add_lines(right, s, en(joined(tibetan_span(month_days), "; "), 10.5),
        tib(joined(tibetan_span_bo(month_days), " " + std::string(bo::shad) + " "), 10.5));
    add_lines(right, s,
        en("Tibetan calendar, " + std::string(tradition_title(options.tradition)), 8.5, false, true, soft),
        tib(tradition_bo(options.tradition), 8, soft), 1);
    heading(doc, {title}, right);

    // The weekday names.
    const PageGeometry& g = doc.g();
    const Box in = doc.inner();
    const double col = in.w / 7;
    const double wy = in.y + g.heading + g.gap;
    for (unsigned w = 0; w < 7; ++w) {
        const weekday wd = options.week_start + std::chrono::days(w);
        std::vector<Piece> names;
        add(names, s, en(std::string(formats::weekday_name(wd)), 9, true),
            tib(std::string(tsurphu::weekday_name(wd, Script::tibetan)), 8.5));
        if (!s.tibetan) names.push_back(en(std::string(tibetan_weekday_name(wd)), 8, false, true, soft));
        doc.t().stack(names, {in.x + col * w + 1.6 * mm, wy, col - 3.2 * mm, g.weekdays - 1}, VAlign::bottom);
    }
    line(doc.cr(), in.x, wy + g.weekdays - 0.7, in.x + in.w, wy + g.weekdays - 0.7, 1.4, ink);

    // The weeks.
    const int weeks = static_cast<int>(((grid_end - grid_start).count() + 1) / 7);
    const double top = wy + g.weekdays;
    const double bottom = in.y + in.h - g.legend - g.gap;
    const double row = (bottom - top) / weeks;
    int i = 0;
    for (sys_days d = grid_start; d <= grid_end; d += std::chrono::days(1), ++i) {
        const Box cell{in.x + col * (i % 7), top + row * (i / 7), col, row};
        if (d < first || d > last)
            filler_cell(doc, cell, year_month_day(d), find(days, d));
        else
            day_cell(doc, cell, *find(days, d), find(days, d - std::chrono::days(1)), options.today == d, pdf);
    }
    // The grid's lines, over the cells' grounds.
    cairo_set_source_rgb(doc.cr(), 0.42, 0.42, 0.42);
    cairo_set_line_width(doc.cr(), 0.85);
    for (int c = 0; c <= 7; ++c) {
        cairo_move_to(doc.cr(), in.x + col * c, top);
        cairo_line_to(doc.cr(), in.x + col * c, bottom);
    }
    for (int r = 1; r <= weeks; ++r) {
        cairo_move_to(doc.cr(), in.x, top + row * r);
        cairo_line_to(doc.cr(), in.x + in.w, top + row * r);
    }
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
    add_lines(right, s, en("Tibetan calendar, " + std::string(tradition_title(options.tradition)), 13, false, true, soft),
        tib(tradition_bo(options.tradition), 12, soft));
    heading(doc, {title}, right);

    const Box in = doc.inner();
    const double top = in.y + doc.g().heading + doc.g().gap + 1 * mm;
    // The New Years.
    std::vector<Piece> new_years;
    const sys_days first = sys_days(std::chrono::year{static_cast<int>(year)} / January / 1);
    const sys_days last = sys_days(std::chrono::year{static_cast<int>(year)} / December / 31);
    for (const tsurphu::Day& d : days) {
        const sys_days date{d.western};
        if (!d.losar || date < first || date > last) continue;
        const int32_t y = d.month == 1 ? d.tibetan_year : d.tibetan_year + 1;
        add_lines(new_years, s,
            en("New Year (Losar) of " + std::string(tsurphu::year_name(y)) + " year " + std::to_string(y) +
                   ": " + std::string(formats::weekday_abbrev(d.weekday)) + " " + span_text(date, date),
               13, true),
            tib("ལོ་གསར " + std::string(tsurphu::year_name(y, Script::tibetan)) + " " +
                    tsurphu::digits(y, Script::tibetan) + std::string(bo::shad) + " " + iso(date) + " " +
                    std::string(tsurphu::weekday_name(d.weekday, Script::tibetan)),
                12),
            2);
    }
    const double ny_h = 22 * mm;
    doc.t().stack(new_years, {in.x, top, in.w, ny_h});

    // Two columns: the festivals, the Tibetan months.
    const double col_top = top + ny_h + 2 * mm;
    const double col_w = (in.w - 12 * mm) / 2;
    std::vector<Piece> festivals;
    add(festivals, s, en("Festivals", 13, true, false, red), tib(std::string(bo::festival), 12, red));
    for (const FestivalRow& f : year_festivals(year, days))
        add(festivals, s, en(span_text(f.from, f.to) + "  " + formats::summary(f.observance), 9),
            tib((s.latin ? "" : span_iso(f.from, f.to) + "  ") +
                    formats::summary(f.observance, Script::tibetan),
                8.5),
            2.5);
    doc.t().stack(festivals, {in.x, col_top, col_w, in.y + in.h - col_top});
    std::vector<Piece> months;
    add(months, s, en("Tibetan months", 13, true, false, red), tib(std::string(bo::month), 12, red));
    for (const MonthRow& m : year_months(year, days)) {
        const tsurphu::Day& a = *m.first;
        std::string name = tibetan_month(a.month, a.month_kind);
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        name += " of " + std::string(a.year_name) + " year " + std::to_string(a.tibetan_year);
        if (!a.month_name.empty()) name += " (" + std::string(a.month_name) + ")";
        if (a.month_kind != tsurphu::MonthKind::normal) name += ", doubled";
        const tsurphu::Names b = tsurphu::names(a, Script::tibetan);
        std::string name_bo = std::string(b.year_name) + " " + month_start_label_bo(a, true);
        add(months, s, en(span_text(m.from, m.to) + "  " + name, 9),
            tib((s.latin ? "" : span_iso(m.from, m.to) + "  ") + name_bo, 8.5), 2.5);
    }
    doc.t().stack(months, {in.x + col_w + 12 * mm, col_top, col_w, in.y + in.h - col_top});
    doc.end_page();
}

// A lunar day of a Tibetan month's page.
void lunar_cell(Document& doc, Box cell, const LunarCell& c, const PdfOptions& pdf) {
    Typesetter& t = doc.t();
    const Scripts& s = doc.scripts();
    const tsurphu::Day& d = *c.day;
    const bool doubled = !c.omitted && d.day_kind != tsurphu::DayKind::normal;
    const bool losar = d.losar && c.lunar_day == 1 && (c.omitted || d.lunar_day == 1);
    if (losar) fill(doc.cr(), cell, {0.984, 0.957, 0.867});
    const double pad_x = 1.6 * mm, pad_y = 1 * mm;
    const Box in{cell.x + pad_x, cell.y + pad_y, cell.w - 2 * pad_x, cell.h - 2 * pad_y};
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
    const MoonPhase phase = moon_phase(c.lunar_day);
    if (!phase.glyph.empty() && d.day_kind != tsurphu::DayKind::second)
        marks.push_back(with(en(std::string(phase.glyph) + (s.latin ? " " + std::string(phase.name) : ""), 8),
                             Align::right));
    t.stack(marks, {in.x + top + 1 * mm, in.y, in.w - top - 1 * mm, top}, VAlign::middle);

    std::vector<Piece> lines;
    const sys_days date{d.western};
    add(lines, s, en((c.omitted ? "omitted within " : "") + date_text(d), 8.5),
        tib((c.omitted ? std::string(tsurphu::omitted_day_word(Script::tibetan)) + " " : "") +
                (s.latin ? std::string(tsurphu::weekday_name(d.weekday, Script::tibetan))
                         : iso(date) + " " + std::string(tsurphu::weekday_name(d.weekday, Script::tibetan))),
            8));
    for (const formats::Observance& o : formats::observances_on(d)) {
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
            tib(festival ? formats::summary(o, Script::tibetan)
                         : (s.latin ? "" : "\u2022 ") + std::string(o.label_bo),
                7,
                festival ? red : ink),
            1);
    }
    if (pdf.almanac && !c.omitted) almanac(lines, d, s);
    t.stack(lines, {in.x, in.y + top + 0.6 * mm, in.w, in.h - top - 0.6 * mm});
}

std::string title_of(std::string_view what, int32_t year, tsurphu::Tradition t) {
    return std::string(what) + " " + std::to_string(year) + ", " + std::string(tradition_title(t));
}

}  // namespace

PageGeometry page_geometry(Paper paper) {
    PageGeometry g{};
    g.width = paper == Paper::letter ? 792 : 297 * mm;
    g.height = paper == Paper::letter ? 612 : 210 * mm;
    g.margin_x = 10 * mm;
    g.margin_y = 9 * mm;
    g.heading = 18 * mm;
    g.gap = 1.5 * mm;
    g.weekdays = 8.5 * mm;
    g.legend = 9 * mm;
    return g;
}

std::string calendar_pdf(int32_t year, const std::vector<tsurphu::Day>& days,
                         const PageOptions& options, const PdfOptions& pdf, const PdfFonts& fonts) {
    Document doc(options, pdf, fonts, title_of("Tibetan calendar", year, options.tradition),
                 "The western year " + std::to_string(year) +
                     " month by month, with its Tibetan months, lunar days and festivals");
    opening_page(doc, year, days, options);
    for (unsigned m = 1; m <= 12; ++m)
        month_page(doc, std::chrono::year{static_cast<int>(year)} / month{m}, days, options, pdf);
    return doc.finish();
}

std::string tibetan_year_pdf(int32_t year, const std::vector<tsurphu::Day>& days,
                             const PageOptions& options, const PdfOptions& pdf,
                             const PdfFonts& fonts) {
    std::vector<LunarCell> cells = lunar_cells(days);
    std::erase_if(cells, [year](const LunarCell& c) { return c.year != year; });
    Document doc(options, pdf, fonts, title_of("Tibetan year", year, options.tradition),
                 "The Tibetan year " + std::to_string(year) +
                     " month by month, its lunar days in order with their western dates");
    const Scripts& s = doc.scripts();
    const PageGeometry& g = doc.g();
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        while (j + 1 < cells.size() && same_month(cells[j + 1], cells[i])) ++j;
        const LunarCell& c = cells[i];
        std::string month = tibetan_month(c.month, c.kind);
        month[0] = static_cast<char>(month[0] - 'a' + 'A');
        const tsurphu::Names b = tsurphu::names(*c.day, Script::tibetan);
        std::vector<Piece> title;
        Piece t1 = en(month, 24, true);
        t1.face = Face::serif;
        add(title, s, t1,
            tib(std::string(tsurphu::names(tsurphu::Month{year, c.month, c.kind, {}, {}, {}}, Script::tibetan).month) +
                    (c.kind == tsurphu::MonthKind::normal ? "" : " " + std::string(b.month_kind)),
                s.latin ? 13 : 20));
        add(title, s, en(std::string(tsurphu::year_name(year)) + " year " + std::to_string(year), 12, false, false, red),
            tib(std::string(tsurphu::year_name(year, Script::tibetan)) + " " + tsurphu::digits(year, Script::tibetan), 10, red));
        std::vector<Piece> right;
        if (!c.day->month_name.empty() && !c.omitted)
            add_lines(right, s, en(std::string(c.day->month_name), 10), tib(std::string(b.month_name), 9.5));
        add_lines(right, s, en(date_text(*cells[i].day) + " \u2013 " + date_text(*cells[j].day), 10),
            tib(s.latin ? "" : span_iso(sys_days(cells[i].day->western), sys_days(cells[j].day->western)), 9));
        add_lines(right, s, en("Tibetan calendar, " + std::string(tradition_title(options.tradition)), 8.5, false, true, soft),
            tib(tradition_bo(options.tradition), 8, soft), 1);
        heading(doc, title, right);

        const Box in = doc.inner();
        const double top = in.y + g.heading + g.gap;
        const size_t n = j - i + 1;
        const size_t rows = (n + 5) / 6;
        const double col = in.w / 6, row = (in.y + in.h - top) / static_cast<double>(rows);
        for (size_t k = 0; k < n; ++k)
            lunar_cell(doc, {in.x + col * static_cast<double>(k % 6), top + row * static_cast<double>(k / 6), col, row},
                       cells[i + k], pdf);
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
