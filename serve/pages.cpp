// SPDX-License-Identifier: MIT
#include "serve/pages.h"

#include <algorithm>
#include <vector>

#include "formats/day_json.h"
#include "formats/day_text.h"
#include "formats/labels.h"
#include "print/calendar_pages.h"
#include "print/day_cell.h"
#include "print/html_text.h"
#include "print/page_style.h"
#include "print/printable_years.h"
#include "serve/page_words.h"

namespace serve {

namespace {

using namespace std::chrono;
using print::append_escaped;
using print::iso_month;
using print::tradition_title;

// The links, the jump and the feed's box, on screen only: a printed page
// is the printable year's, A4, fitted as the printable year is.  On a
// screen the grey of the days of other months is darker than on paper
// (legible at 4.5:1), and below 700 px the month becomes a compact grid
// that fits the width.
constexpr std::string_view site_style = R"css(nav.site, aside.feed, main.error { width: 277mm; max-width: calc(100% - 4mm); margin: 4mm auto; font-size: 11pt; line-height: 1.5; }
nav.site { display: flex; flex-wrap: wrap; align-items: center; gap: 1mm 6mm; }
nav.site a, aside.feed a, main.error a { color: #7a1c1c; }
nav.site [aria-current] { color: #1b1b1b; font-weight: bold; text-decoration: none; }
nav.site form { display: inline-flex; gap: 1mm; align-items: center; }
nav.site input { width: 6em; }
.bo, [lang="bo"] { font-family: "Noto Serif Tibetan", "Tibetan Machine Uni", "Jomolhari", "Microsoft Himalaya", "Kailasa", serif; }
nav.site .bo, aside.feed .bo { font-size: 1.35em; line-height: 1.3; }
a.day-link { position: absolute; inset: 0; z-index: 1; }
a.day-link:focus { outline: 0.8mm solid #7a1c1c; outline-offset: -0.8mm; }
.hidden-label { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
section.day-page { width: 277mm; max-width: calc(100% - 4mm); margin: 4mm auto; background: #fff; padding: 4mm; }
section.day-page .cell { width: 40mm; min-height: 30mm; border: 0.3mm solid #6b6b6b; }
section.day-page dl { display: grid; grid-template-columns: max-content auto; gap: 1mm 4mm; font-size: 11pt; }
section.day-page dt { font-weight: bold; }
section.day-page dd { margin: 0; }
@media screen {
  section.month { margin-bottom: 14mm; }
  .filler { color: #595959; }
  .filler .lunar { border-color: #595959; }
}
@media screen and (max-width: 700px) {
  section.month { width: auto; height: auto; margin: 2mm; padding: 2mm; outline: none; overflow: visible; }
  header { display: block; height: auto; }
  .weeks { flex: none; }
  h1 { font-size: 20pt; white-space: normal; }
  p.tibetan { text-align: left; font-size: 10pt; }
  p.tibetan .bo { font-size: 13pt; }
  header p.tibetan > span { white-space: normal; }
  .weeks { grid-template-rows: none !important; }
  .weekday { flex-wrap: wrap; gap: 0 1mm; padding: 0.5mm 0.3mm; font-size: 7.5pt; text-overflow: clip; white-space: normal; }
  .weekday .long { display: none; }
  .weekday .short { display: inline; text-decoration: none; }
  .weekday .tib.bo { font-size: 9pt; line-height: 1.25; }
  .cell { min-height: 17mm; padding: 0.6mm; overflow: hidden; }
  .civil, .weeks.w6 .civil, .filler .civil { font-size: 13pt; }
  .figures { display: block; }
  .moon { margin: 0.5mm 0 0; }
  .lunar, .filler .lunar { min-width: 5.5mm; height: 5.5mm; line-height: 5mm; font-size: 8pt; padding: 0 0.4mm; }
  .lunar.bo { font-size: 9pt; line-height: 5mm; }
  .phase, .twice, .omitted, .within, ul.labels { display: none; }
  .today { padding-bottom: 0.6mm; }
  .today-tag { display: none; }
  footer.legend { height: auto; flex-wrap: wrap; font-size: 7.5pt; }
  section.day-page .cell { width: auto; }
  section.day-page dl { grid-template-columns: auto; }
}
@media print { nav.site, aside.feed { display: none; } }
)css";

// The printable year's options for a page: its tradition and scripts.
print::PageOptions page_options(const PageContext& c) {
    print::PageOptions options;
    options.tradition = c.tradition;
    // Each script is on unless the other is asked for alone: "en" gives Latin only, "bo" Tibetan
    // only, and any other value both.
    options.latin = c.lang != "bo";
    options.tibetan = c.lang != "en";
    return options;
}

// The query that keeps the page's tradition and script, "" for the
// defaults.
std::string query(tsurphu::Tradition t, std::string_view lang) {
    // Returned unescaped, for example "?tradition=phugpa&lang=bo", so whoever writes it into an
    // attribute must escape the ampersand, as open_link and link_days do.
    std::string q;
    if (t != tsurphu::Tradition::tsurphu) {
        q += "?tradition=";
        q += tsurphu::name(t);
    }
    // The first entry of scripts is the default, which links leave out; reordering that table
    // would change what a link without lang means.
    if (lang != scripts[0].code) {
        q += q.empty() ? "?lang=" : "&lang=";
        q += lang;
    }
    return q;
}

// `text` in the page's script(s): English, Tibetan, or both.
void append_word(std::string& out, const Word& w, std::string_view lang) {
    // A word with no Tibetan is shown in English even on a page in Tibetan alone, so that a link
    // or label is not left blank.
    const bool en = lang != "bo" || w.bo.empty(), bo = lang != "en" && !w.bo.empty();
    if (en) append_escaped(out, w.en);
    if (en && bo) out += ' ';
    if (bo) {
        out += "<span class=\"bo\" lang=\"bo\">";
        append_escaped(out, w.bo);
        out += "</span>";
    }
}

// Leaves the element open for the caller to fill and close. The address is escaped here, but rel
// is written as it is and must be a plain word.
void open_link(std::string& out, std::string_view href, std::string_view rel, bool current) {
    out += "<a href=\"";
    append_escaped(out, href);
    out += '"';
    if (!rel.empty()) {
        out += " rel=\"";
        out += rel;
        out += '"';
    }
    // Tells screen readers which choice is the present one; site_style also keys on it to show the
    // link as bold text.
    if (current) out += " aria-current=\"page\"";
    out += '>';
}

void append_link(std::string& out, std::string_view href, std::string_view text,
                 std::string_view rel = {}, bool current = false) {
    open_link(out, href, rel, current);
    append_escaped(out, text);
    out += "</a>";
}

void append_link(std::string& out, std::string_view href, const Word& w, std::string_view lang,
                 std::string_view rel = {}, bool current = false) {
    open_link(out, href, rel, current);
    append_word(out, w, lang);
    out += "</a>";
}

void append_head(std::string& out, std::string_view title, std::string_view lang = "en") {
    out += "<!DOCTYPE html>\n<html lang=\"";
    // A page in both scripts counts as English, and its Tibetan parts carry their own lang
    // attribute.
    out += lang == "bo" ? "bo" : "en";
    out += "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    append_escaped(out, title);
    out += "</title>\n<style>\n";
    out += print::page_style;
    out += print::paper_style(print::Paper::a4);
    // Comes after the printed page's styles, since of rules with equal weight the later one wins.
    out += site_style;
    out += "</style>\n</head>\n<body>\n";
}

// The months the pages show: those the calendar covers whole.
bool has_page(year_month ym, tsurphu::Tradition t) {
    // ok() comes first, because the day arithmetic means nothing for an invalid month. Both ends
    // must be in range, so a month the calendar covers in part has no page.
    return ym.ok() && sys_days{ym / 1} >= tsurphu::first_day(t) &&
           sys_days{ym / last} <= tsurphu::last_day(t);
}

// The links of every page: `self` is the page's own path, `before` and
// `after` its neighbours (empty when there is none), with their names.
struct Neighbours {
    // Paths without a query; append_nav adds the one that keeps the tradition and script.
    std::string before, after;
    Word before_text, after_text;
};

// A form's hidden fields that keep the page's tradition and script.
void append_kept(std::string& out, const PageContext& c) {
    // A form sent with GET puts just its fields in the query, so a tradition or script missing
    // here would fall back to the default on the next page.
    if (c.tradition != tsurphu::Tradition::tsurphu)
        out += "<input type=\"hidden\" name=\"tradition\" value=\"" +
               std::string(tsurphu::name(c.tradition)) + "\">";
    if (!c.lang.empty())
        out += "<input type=\"hidden\" name=\"lang\" value=\"" + std::string(c.lang) + "\">";
}

// The month and year jump: a form that the server answers with the
// month's page (/month?year=&month=, routes.cpp).
void append_jump(std::string& out, const PageContext& c, year_month shown) {
    out += "<form action=\"/month\" method=\"get\"><label>";
    append_word(out, words::year, c.lang);
    out += " <input type=\"number\" name=\"year\" required value=\"";
    out += std::to_string(static_cast<int>(shown.year()));
    out += "\"></label> <label>";
    append_word(out, words::month, c.lang);
    out += " <select name=\"month\">";
    // The value sent is the plain number; the text is the English name or, in Tibetan alone, two
    // digits. March is sent as 3 and shown as "March" or "03".
    for (unsigned m = 1; m <= 12; ++m) {
        out += "<option value=\"" + std::to_string(m) + '"';
        if (m == static_cast<unsigned>(shown.month())) out += " selected";
        out += '>';
        if (c.lang == "bo") {
            if (m < 10) out += '0';
            out += std::to_string(m);
        } else {
            append_escaped(out, formats::month_name(month{m}));
        }
        out += "</option>";
    }
    out += "</select></label>";
    append_kept(out, c);
    out += " <button type=\"submit\">";
    append_word(out, words::show, c.lang);
    out += "</button></form>";
}

// `up`: the page that holds this one (empty for none), named `up_text`;
// `shown`: the month the jump starts from.
void append_nav(std::string& out, std::string_view self, const Neighbours& n,
                const PageContext& c, std::string_view up, const Word& up_text, year_month shown) {
    // For links that change neither tradition nor script. The two groups of switches below build
    // their own query, changing one of the two and keeping the other.
    const std::string q = query(c.tradition, c.lang);
    out += "<nav class=\"site\" aria-label=\"";
    // An attribute can hold no element to mark a second language, so a page in both scripts uses
    // the English word alone.
    out += c.lang == "bo" ? words::calendar.bo : words::calendar.en;
    out += "\">";
    if (!n.before.empty()) append_link(out, n.before + q, n.before_text, c.lang, "prev");
    append_link(out, "/" + q, words::today, c.lang);
    if (!n.after.empty()) append_link(out, n.after + q, n.after_text, c.lang, "next");
    if (!up.empty()) append_link(out, std::string(up) + q, up_text, c.lang);
    out += "<span>";
    for (const tsurphu::Tradition t : {tsurphu::Tradition::tsurphu, tsurphu::Tradition::phugpa}) {
        // Leads to the same page in each tradition, the present one marked as current.
        append_link(out, std::string(self) + query(t, c.lang),
                    t == tsurphu::Tradition::tsurphu ? words::tsurphu : words::phugpa, c.lang, {},
                    t == c.tradition);
        out += ' ';
    }
    out += "</span><span>";
    for (const Script& s : scripts) {
        // Opened by hand rather than with append_link, because the Tibetan script's name needs its
        // own element around it.
        open_link(out, std::string(self) + query(c.tradition, s.code), {}, s.code == c.lang);
        if (s.code == "bo") out += "<span class=\"bo\" lang=\"bo\">";
        append_escaped(out, s.name);
        if (s.code == "bo") out += "</span>";
        out += "</a> ";
    }
    out += "</span>";
    append_jump(out, c, shown);
    out += "</nav>\n";
}

// Each day's cell of `html` made a link to its day page.
void link_days(std::string& out, std::string_view html, const PageContext& c) {
    const std::string q = query(c.tradition, c.lang);
    // This text search relies on the markup the print code writes: a day's cell must start exactly
    // like this and carry data-date in the same tag. If either changes there, the cells are copied
    // without links.
    constexpr std::string_view mark = "<div class=\"cell day";
    size_t at = 0;
    for (;;) {
        const size_t cell = html.find(mark, at);
        const size_t end = cell == std::string_view::npos ? cell : html.find('>', cell);
        // With no further cell, or a tag that does not end, the rest is copied as it stands.
        if (end == std::string_view::npos) {
            out += html.substr(at);
            return;
        }
        // Copies up to and including the end of the tag, so that the link becomes the first thing
        // inside the cell; site_style then stretches it over the cell's positioned container.
        out += html.substr(at, end + 1 - at);
        // The date is looked for within this tag alone; a search of the whole text could take the
        // date of a later cell.
        const std::string_view tag = html.substr(cell, end - cell);
        const size_t date_at = tag.find("data-date=\"");
        if (date_at != std::string_view::npos) {
            // 11 is the length of the attribute's name, equals sign and opening quote; from there
            // to the next quote is the date, such as 2026-02-18.
            const std::string_view date = tag.substr(date_at + 11, tag.find('"', date_at + 11) - date_at - 11);
            out += "<a class=\"day-link\" href=\"/day/";
            out += date;
            append_escaped(out, q);
            // The link has no visible text, so the date is put in a label that is hidden from
            // sight but still read by screen readers.
            out += "\"><span class=\"hidden-label\">";
            out += date;
            out += "</span></a>";
        }
        // Goes on behind the tag just copied, so the same cell is not found again.
        at = end + 1;
    }
}

// The subscription to the feed: links to the feed of the page's tradition,
// with the observances and script chosen in the box's form (which comes
// back to this page, `self`, with them).
void append_feed(std::string& out, const PageContext& c, std::string_view self) {
    // No box ticked means no restriction: the feed's links then carry no "only", and the form
    // shows all boxes ticked. Ticking all three is not the same case, as it writes them out.
    const bool all = !c.feed_losar && !c.feed_festivals && !c.feed_practice;
    std::string only;
    // In the order of feed_choices, as is names further down. The three lists are read by the same
    // index, so a new kind must be added at the same place in each.
    const bool chosen[] = {c.feed_losar, c.feed_festivals, c.feed_practice};
    for (size_t i = 0; i < std::size(feed_choices); ++i)
        if (chosen[i]) {
            if (!only.empty()) only += ',';
            only += feed_choices[i];
        }
    // The script chosen for the feed wins over the page's own, which serves until a choice is
    // made.
    const std::string_view lang = c.feed_lang.empty() ? c.lang : c.feed_lang;
    // A feed is in one script, so just "bo" is passed on; a page in both scripts links to the same
    // feed as one in English.
    std::string path = "/feeds/observances.ics" + query(c.tradition, lang == "bo" ? lang : "");
    if (!all) {
        // The tradition or script may already have opened the query: after "?tradition=phugpa" the
        // choices follow as "&only=".
        path += path.find('?') == std::string::npos ? "?only=" : "&only=";
        path += only;
    }
    const std::string scheme(c.scheme);
    out += "<aside class=\"feed\" aria-label=\"iCalendar\"><p class=\"feed\">";
    append_word(out, words::feed, c.lang);
    out += ' ';
    // webcal is the scheme calendar programs use for subscribing. It differs from the page's own,
    // so the link must name the host and cannot be a bare path.
    append_link(out, "webcal://" + std::string(c.authority) + path,
                c.lang == "bo" ? std::string("webcal") : std::string(words::in_app.en) + " (webcal)");
    out += c.lang == "bo" ? " \u00b7 " : " or ";
    append_link(out, scheme + "://" + std::string(c.authority) + path,
                c.lang == "bo" ? scheme : std::string(words::as_file.en) + " (" + scheme + ")");
    out += "</p>\n<form class=\"feed\" action=\"";
    append_escaped(out, self);
    out += "\" method=\"get\">";
    // These fields keep the page's own tradition and script. The feed's script goes under the
    // separate name "feed", so the two can differ.
    append_kept(out, c);
    const Word* names[] = {&words::new_year, &words::festivals, &words::practice_days};
    for (size_t i = 0; i < std::size(feed_choices); ++i) {
        out += "<label><input type=\"checkbox\" name=\"";
        out += feed_choices[i];
        out += "\" value=\"1\"";
        // A browser sends nothing for an unticked box, so clearing all of them comes back as no
        // choice, and all are ticked again.
        if (all || chosen[i]) out += " checked";
        out += "> ";
        append_word(out, *names[i], c.lang);
        out += "</label> ";
    }
    out += "<label>";
    append_word(out, words::names_in, c.lang);
    out += " <select name=\"feed\">";
    for (const std::string_view code : {std::string_view("en"), std::string_view("bo")}) {
        out += "<option value=\"";
        out += code;
        out += '"';
        // Compares whether each side is Tibetan rather than the codes themselves, so a page in
        // both scripts selects English and exactly one option is selected.
        if ((lang == "bo") == (code == "bo")) out += " selected";
        out += '>';
        for (const Script& sc : scripts)
            if (sc.code == code) append_escaped(out, sc.name);
        out += "</option>";
    }
    out += "</select></label> <button type=\"submit\">";
    append_word(out, words::make_links, c.lang);
    out += "</button></form></aside>\n";
}

void append_tail(std::string& out) {
    out += "</body>\n</html>\n";
}

// The civil days from the day before `from` (where the range has it) to `to`.
std::vector<tsurphu::Day> days_with_eve(sys_days from, sys_days to, tsurphu::Tradition t) {
    tsurphu::Options o;
    o.tradition = t;
    // On the calendar's first day there is no day before, and the list starts with `from` itself;
    // callers must not take its first entry to be the eve.
    return tsurphu::days_between(std::max(from - days{1}, tsurphu::first_day(t)), to, o);
}

}  // namespace

// Needs no PageContext, so it can be made for a request that was not understood: it is in English,
// and its link goes to the start page without a query. The reason is escaped here and is passed in
// as plain text.
std::string error_page(int status, std::string_view reason) {
    std::string out;
    append_head(out, "Not available \u00b7 Tibetan calendar");
    out += "<main class=\"error\">\n<h1>";
    out += status == 404 ? "No such page" : "This page cannot be shown";
    out += "</h1>\n<p>";
    append_escaped(out, reason);
    out += "</p>\n<p>";
    append_link(out, "/", "This month");
    out += "</p>\n</main>\n";
    append_tail(out);
    return out;
}

std::string month_page(year_month ym, const PageContext& c) {
    const sys_days first{ym / 1}, last_day{ym / last};
    // The call inside is made for its exception and its result is dropped. A month without a page
    // has its first or last day out of range, so nothing after this runs for it.
    if (!has_page(ym, c.tradition)) {
        tsurphu::Options o;
        o.tradition = c.tradition;
        tsurphu::days_between(first, last_day, o);  // throws, naming the range
    }
    const std::vector<tsurphu::Day> days = days_with_eve(first, last_day, c.tradition);
    Neighbours n;
    // Chrono carries the year, so the month before 2026-01 is 2025-12. At either end of the
    // calendar the path stays empty and append_nav writes no link.
    if (has_page(ym - months{1}, c.tradition)) {
        n.before = "/month/" + iso_month(ym - months{1});
        n.before_text = words::previous_month;
    }
    if (has_page(ym + months{1}, c.tradition)) {
        n.after = "/month/" + iso_month(ym + months{1});
        n.after_text = words::next_month;
    }
    std::string out;
    out.reserve(48 * 1024);
    // In Tibetan alone, as the day's page: the western month in its digits.
    append_head(out,
                c.lang == "bo"
                    ? iso_month(ym) + " \u00b7 " + std::string(words::calendar.bo)
                    : std::string(formats::month_name(ym.month())) + " " +
                          std::to_string(static_cast<int>(ym.year())) + " \u00b7 Tibetan calendar, " +
                          std::string(tradition_title(c.tradition)),
                c.lang);
    const int32_t year = static_cast<int>(ym.year());
    // The printable years may be fewer than the months that have pages; outside them the path
    // upward is left empty and the link is not written.
    const print::YearRange printable = print::printable_years(c.tradition);
    append_nav(out, "/month/" + iso_month(ym), n, c,
               year >= printable.first && year <= printable.last
                   ? "/year/" + std::to_string(year)
                   : std::string(),
               words::the_year, ym);
    print::PageOptions options = page_options(c);
    // When the mark is not wanted, today stays unset in the options and no date is handed to the
    // print code.
    if (c.mark_today) options.today = sys_days{c.today};
    // Built apart from the page, because link_days reads the finished markup and copies it with
    // the links put in.
    std::string month;
    print::append_month_page(month, ym, days, options);
    out += "<main>\n";
    link_days(out, month, c);
    out += "</main>\n";
    append_feed(out, c, "/month/" + iso_month(ym));
    append_tail(out);
    return out;
}

// Takes the whole printable document and splices the site's parts into it: the style at the end of
// the head, the links after the opening body tag, the feed's box before the closing one.
std::string year_page(int32_t year, const PageContext& c) {
    const print::DaySpan span = print::days_shown(year);
    tsurphu::Options o;
    o.tradition = c.tradition;
    // The days shown may begin before the year does, so for the earliest years the start is held
    // to the calendar's first day.
    const std::vector<tsurphu::Day> days =
        tsurphu::days_between(std::max(span.from, tsurphu::first_day(c.tradition)), span.to, o);
    print::PageOptions options = page_options(c);
    std::string doc = print::calendar_pages(year, days, options);
    // The links go after <body>; the style of the links into the head.
    std::string nav;
    Neighbours n;
    const std::chrono::year y{static_cast<int>(year)};
    // Testing January is enough for the year before: its later months lie between that one and the
    // year shown. For the year after, December is tested in the same way.
    if (has_page((y - years{1}) / January, c.tradition)) {
        n.before = "/year/" + std::to_string(year - 1);
        n.before_text = words::previous_year;
    }
    if (has_page((y + years{1}) / December, c.tradition)) {
        n.after = "/year/" + std::to_string(year + 1);
        n.after_text = words::next_year;
    }
    // The jump starts from the present month on the present year's page and from January on
    // others: in February 2026 the 2026 page offers February, the 2027 page January.
    append_nav(nav, "/year/" + std::to_string(year), n, c, {}, {},
               y / (year == static_cast<int>(c.today.year()) ? c.today.month() : January));
    // The pages between the links and the feed's box are the main content.
    nav += "<main>\n";
    const size_t body = doc.find("<body>\n");
    const size_t style_end = doc.find("</style>");
    // Looked for from the end, so that it is the last closing tag whatever the text before it
    // holds.
    const size_t body_end = doc.rfind("</body>");
    // If a marker is not found there is no sure place for the insertions, so the printable
    // document is returned without them.
    if (body == std::string::npos || style_end == std::string::npos || body_end == std::string::npos)
        return doc;
    std::string out;
    out.reserve(doc.size() + 64 * 1024);
    out.append(doc, 0, style_end);
    out += site_style;
    // The 7 is the length of the opening body tag with its line end, which is copied here and
    // skipped in the slice below.
    out.append(doc, style_end, body + 7 - style_end);
    out += nav;
    // The slice is a view into doc, which must stay unchanged until the last part of it has been
    // copied.
    link_days(out, std::string_view(doc).substr(body + 7, body_end - body - 7), c);
    out += "</main>\n";
    append_feed(out, c, "/year/" + std::to_string(year));
    out.append(doc, body_end);
    return out;
}

std::string day_page(year_month_day date, const PageContext& c) {
    tsurphu::Options o;
    o.tradition = c.tradition;
    const tsurphu::Day day = tsurphu::day_of(date, o);  // throws outside the range
    const sys_days d{date};
    const std::vector<tsurphu::Day> eve_and_day = days_with_eve(d, d, c.tradition);
    // Two entries mean that the eve was found; on the calendar's first day there is one, and the
    // cell gets no previous day. The pointer is into the vector, which must outlive the cell's
    // making.
    const tsurphu::Day* previous = eve_and_day.size() == 2 ? &eve_and_day.front() : nullptr;

    Neighbours n;
    // Strictly later than the first day, so that the day before is still in range; the test
    // against the last day mirrors it.
    if (d > tsurphu::first_day(c.tradition)) {
        n.before = "/day/" + formats::iso_date(year_month_day{d - days{1}});
        n.before_text = words::previous_day;
    }
    if (d < tsurphu::last_day(c.tradition)) {
        n.after = "/day/" + formats::iso_date(year_month_day{d + days{1}});
        n.after_text = words::next_day;
    }
    // In Tibetan alone the western date stays in its digits, and the
    // particulars are in Tibetan script with Tibetan labels.
    const bool bo = c.lang == "bo";
    std::string out;
    append_head(out,
                bo ? formats::iso_date(date) + " \u00b7 " + std::string(words::calendar.bo)
                   : formats::western_text(day) + " \u00b7 Tibetan calendar, " +
                         std::string(tradition_title(c.tradition)),
                c.lang);
    const year_month ym = date.year() / date.month();
    // The month is offered as the way up only if it has a page. The jump starts from it in any
    // case.
    append_nav(out, "/day/" + formats::iso_date(date), n, c,
               has_page(ym, c.tradition) ? "/month/" + iso_month(ym) : std::string(), words::the_month,
               ym);
    out += "<main>\n<section class=\"day-page\" data-month=\"" + iso_month(ym) + "\">\n<h1>";
    append_escaped(out, bo ? formats::iso_date(date) : formats::western_text(day));
    out += "</h1>\n";
    // The two headlines are tested separately: a page in one script shows its own, and a page in
    // both shows the Latin one first.
    if (c.lang != "bo") {
        out += "<p class=\"tibetan\">";
        append_escaped(out, formats::tibetan_headline(day));
        out += "</p>\n";
    }
    if (c.lang != "en") {
        out += "<p class=\"tibetan\"><span class=\"bo\" lang=\"bo\">";
        append_escaped(out, formats::tibetan_headline(day, tsurphu::Script::tibetan));
        out += "</span></p>\n";
    }
    print::CellContext cell;
    cell.previous = previous;
    cell.latin = c.lang != "bo";
    cell.tibetan = c.lang != "en";
    print::append_day_cell(out, day, cell);
    out += "\n<dl>";
    // The particulars come in one script even on a page in both, which shows them in Latin; the
    // headlines and the cell carry its Tibetan.
    const tsurphu::Script script = bo ? tsurphu::Script::tibetan : tsurphu::Script::latin;
    for (const formats::Detail& detail : formats::details(day, script)) {
        out += bo ? "<dt class=\"bo\">" : "<dt>";
        append_escaped(out, formats::label(detail.label, script));
        out += bo ? "</dt><dd class=\"bo\">" : "</dt><dd>";
        append_escaped(out, detail.text);
        out += "</dd>";
    }
    out += "</dl>\n</section>\n</main>\n";
    append_feed(out, c, "/day/" + formats::iso_date(date));
    append_tail(out);
    return out;
}

}  // namespace serve
