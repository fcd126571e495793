// SPDX-License-Identifier: MIT
#include "serve/pages.h"

#include <algorithm>
#include <vector>

#include "formats/day_json.h"
#include "formats/day_text.h"
#include "print/calendar_pages.h"
#include "print/day_cell.h"
#include "print/html_text.h"
#include "print/page_style.h"
#include "print/printable_years.h"

namespace serve {

namespace {

using namespace std::chrono;
using print::append_escaped;
using print::iso_month;
using print::tradition_title;

// The links and the feed's box, on screen only: a printed page is the
// printable year's.
constexpr std::string_view site_style = R"css(nav.site, p.feed { width: 277mm; margin: 4mm auto; font-size: 11pt; line-height: 1.5; }
nav.site { display: flex; flex-wrap: wrap; gap: 1mm 6mm; }
nav.site a, p.feed a { color: #7a1c1c; }
nav.site [aria-current] { color: #1b1b1b; font-weight: bold; text-decoration: none; }
section.day-page { width: 277mm; margin: 4mm auto; background: #fff; padding: 4mm; }
section.day-page .cell { width: 40mm; min-height: 30mm; border: 0.3mm solid #6b6b6b; }
section.day-page dl { display: grid; grid-template-columns: max-content auto; gap: 1mm 4mm; font-size: 11pt; }
section.day-page dt { font-weight: bold; }
section.day-page dd { margin: 0; }
@media print { nav.site, p.feed { display: none; } }
)css";

// The printable year's options for a page: its tradition and scripts.
print::PageOptions page_options(const PageContext& c) {
    print::PageOptions options;
    options.tradition = c.tradition;
    options.latin = c.lang != "bo";
    options.tibetan = c.lang != "en";
    return options;
}

// The query that keeps the page's tradition and script, "" for the
// defaults.
std::string query(tsurphu::Tradition t, std::string_view lang) {
    std::string q;
    if (t != tsurphu::Tradition::tsurphu) {
        q += "?tradition=";
        q += tsurphu::name(t);
    }
    if (lang != scripts[0].code) {
        q += q.empty() ? "?lang=" : "&lang=";
        q += lang;
    }
    return q;
}

void append_link(std::string& out, std::string_view href, std::string_view text,
                 std::string_view rel = {}, bool current = false) {
    out += "<a href=\"";
    append_escaped(out, href);
    out += '"';
    if (!rel.empty()) {
        out += " rel=\"";
        out += rel;
        out += '"';
    }
    if (current) out += " aria-current=\"page\"";
    out += '>';
    append_escaped(out, text);
    out += "</a>";
}

void append_head(std::string& out, std::string_view title) {
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    append_escaped(out, title);
    out += "</title>\n<style>\n";
    out += print::page_style;
    out += site_style;
    out += "</style>\n</head>\n<body>\n";
}

// The months the pages show: those the calendar covers whole.
bool has_page(year_month ym, tsurphu::Tradition t) {
    return ym.ok() && sys_days{ym / 1} >= tsurphu::first_day(t) &&
           sys_days{ym / last} <= tsurphu::last_day(t);
}

// The links of every page: `self` is the page's own path, `before` and
// `after` its neighbours (empty when there is none), with their names.
struct Neighbours {
    std::string before, before_text, after, after_text;
};

// `up`: the page that holds this one (empty for none), named `up_text`.
void append_nav(std::string& out, std::string_view self, const Neighbours& n,
                const PageContext& c, std::string_view up, std::string_view up_text) {
    const std::string q = query(c.tradition, c.lang);
    out += "<nav class=\"site\" aria-label=\"Calendar\">";
    if (!n.before.empty()) append_link(out, n.before + q, n.before_text, "prev");
    append_link(out, "/" + q, "Today");
    if (!n.after.empty()) append_link(out, n.after + q, n.after_text, "next");
    if (!up.empty()) append_link(out, std::string(up) + q, up_text);
    out += "<span>Tradition: ";
    for (const tsurphu::Tradition t : {tsurphu::Tradition::tsurphu, tsurphu::Tradition::phugpa}) {
        append_link(out, std::string(self) + query(t, c.lang),
                    t == tsurphu::Tradition::tsurphu ? "Tsurphu" : "Phugpa", {}, t == c.tradition);
        out += ' ';
    }
    out += "</span><span>Script: ";
    for (const Script& s : scripts) {
        append_link(out, std::string(self) + query(c.tradition, s.code), s.name, {}, s.code == c.lang);
        out += ' ';
    }
    out += "</span></nav>\n";
}

// The subscription to the feed of the page's tradition and script.
void append_feed(std::string& out, const PageContext& c) {
    const std::string path = "/feeds/observances.ics" + query(c.tradition, c.lang);
    out += "<p class=\"feed\">Subscribe to the New Year, festivals and practice days: ";
    append_link(out, "webcal://" + std::string(c.authority) + path, "in a calendar app (webcal)");
    out += " or ";
    append_link(out, "https://" + std::string(c.authority) + path, "as an iCalendar file (https)");
    out += "</p>\n";
}

void append_tail(std::string& out) {
    out += "</body>\n</html>\n";
}

// The civil days from the day before `from` (where the range has it) to `to`.
std::vector<tsurphu::Day> days_with_eve(sys_days from, sys_days to, tsurphu::Tradition t) {
    tsurphu::Options o;
    o.tradition = t;
    return tsurphu::days_between(std::max(from - days{1}, tsurphu::first_day(t)), to, o);
}

}  // namespace

std::string month_page(year_month ym, const PageContext& c) {
    const sys_days first{ym / 1}, last_day{ym / last};
    if (!has_page(ym, c.tradition)) {
        tsurphu::Options o;
        o.tradition = c.tradition;
        tsurphu::days_between(first, last_day, o);  // throws, naming the range
    }
    const std::vector<tsurphu::Day> days = days_with_eve(first, last_day, c.tradition);
    Neighbours n;
    if (has_page(ym - months{1}, c.tradition)) {
        n.before = "/month/" + iso_month(ym - months{1});
        n.before_text = "Previous month";
    }
    if (has_page(ym + months{1}, c.tradition)) {
        n.after = "/month/" + iso_month(ym + months{1});
        n.after_text = "Next month";
    }
    std::string out;
    out.reserve(48 * 1024);
    append_head(out, std::string(formats::month_name(ym.month())) + " " +
                         std::to_string(static_cast<int>(ym.year())) + " \u00b7 Tibetan calendar, " +
                         std::string(tradition_title(c.tradition)));
    const int32_t year = static_cast<int>(ym.year());
    const print::YearRange printable = print::printable_years(c.tradition);
    append_nav(out, "/month/" + iso_month(ym), n, c,
               year >= printable.first && year <= printable.last
                   ? "/year/" + std::to_string(year)
                   : std::string(),
               "The year, printable");
    print::PageOptions options = page_options(c);
    if (c.mark_today) options.today = sys_days{c.today};
    print::append_month_page(out, ym, days, options);
    append_feed(out, c);
    append_tail(out);
    return out;
}

std::string year_page(int32_t year, const PageContext& c) {
    const print::DaySpan span = print::days_shown(year);
    tsurphu::Options o;
    o.tradition = c.tradition;
    const std::vector<tsurphu::Day> days =
        tsurphu::days_between(std::max(span.from, tsurphu::first_day(c.tradition)), span.to, o);
    print::PageOptions options = page_options(c);
    std::string doc = print::calendar_pages(year, days, options);
    // The links go after <body>; the style of the links into the head.
    std::string nav;
    Neighbours n;
    const std::chrono::year y{static_cast<int>(year)};
    if (has_page((y - years{1}) / January, c.tradition)) {
        n.before = "/year/" + std::to_string(year - 1);
        n.before_text = "Previous year";
    }
    if (has_page((y + years{1}) / December, c.tradition)) {
        n.after = "/year/" + std::to_string(year + 1);
        n.after_text = "Next year";
    }
    append_nav(nav, "/year/" + std::to_string(year), n, c, {}, {});
    const size_t body = doc.find("<body>\n");
    const size_t style_end = doc.find("</style>");
    if (body == std::string::npos || style_end == std::string::npos) return doc;
    doc.insert(body + 7, nav);
    doc.insert(style_end, site_style);
    std::string feed;
    append_feed(feed, c);
    doc.insert(doc.rfind("</body>"), feed);
    return doc;
}

std::string day_page(year_month_day date, const PageContext& c) {
    tsurphu::Options o;
    o.tradition = c.tradition;
    const tsurphu::Day day = tsurphu::day_of(date, o);  // throws outside the range
    const sys_days d{date};
    const std::vector<tsurphu::Day> eve_and_day = days_with_eve(d, d, c.tradition);
    const tsurphu::Day* previous = eve_and_day.size() == 2 ? &eve_and_day.front() : nullptr;

    Neighbours n;
    if (d > tsurphu::first_day(c.tradition)) {
        n.before = "/day/" + formats::iso_date(year_month_day{d - days{1}});
        n.before_text = "Previous day";
    }
    if (d < tsurphu::last_day(c.tradition)) {
        n.after = "/day/" + formats::iso_date(year_month_day{d + days{1}});
        n.after_text = "Next day";
    }
    std::string out;
    append_head(out, formats::western_text(day) + " \u00b7 Tibetan calendar, " +
                         std::string(tradition_title(c.tradition)));
    const year_month ym = date.year() / date.month();
    append_nav(out, "/day/" + formats::iso_date(date), n, c,
               has_page(ym, c.tradition) ? "/month/" + iso_month(ym) : std::string(), "The month");
    out += "<section class=\"day-page\" data-month=\"" + iso_month(ym) + "\">\n<h1>";
    append_escaped(out, formats::western_text(day));
    out += "</h1>\n<p class=\"tibetan\">";
    append_escaped(out, formats::tibetan_headline(day));
    out += "</p>\n";
    print::CellContext cell;
    cell.previous = previous;
    print::append_day_cell(out, day, cell);
    out += "\n<dl>";
    for (const formats::Detail& detail : formats::details(day)) {
        out += "<dt>";
        append_escaped(out, formats::label(detail.label, tsurphu::Script::latin));
        out += "</dt><dd>";
        append_escaped(out, detail.text);
        out += "</dd>";
    }
    out += "</dl>\n</section>\n";
    append_feed(out, c);
    append_tail(out);
    return out;
}

}  // namespace serve
