// SPDX-License-Identifier: MIT
// The printable year: one HTML5 document with the twelve western months of
// a year, one month per landscape page (A4 or Letter), for hanging on the
// wall, laid out by the PDF's measures (print/page_geometry.h) and its
// fitting rule (print/cell_fit.h).  The
// document is whole in itself: its style is inline, it has no script, no
// font, image or other file to fetch.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsurphu/calendar.h>

#include "formats/observances.h"
#include "query/anniversaries.h"

namespace print {

// The civil days the pages of `year` are made from: the year itself, and
// a month on each side, for the days that fill the first and last weeks,
// whether 1 January begins a Tibetan month, and the whole spans of the
// Tibetan months the year holds.
struct DaySpan {
    std::chrono::sys_days from;
    std::chrono::sys_days to;
};
DaySpan days_shown(int32_t year);

enum class Paper { a4, letter };

struct PageOptions {
    tsurphu::Tradition tradition = tsurphu::Tradition::tsurphu;
    // The day highlighted as today, if it is on a page.
    std::optional<std::chrono::sys_days> today;
    // The scripts of the names: both by default (the English and Wylie
    // beside the Tibetan, lunar days in Tibetan digits), or one of them.
    bool latin = true;
    bool tibetan = true;
    // A font for the Tibetan script carried in the document: its bytes and
    // its CSS format ("truetype", "opentype", "woff", "woff2"); none when
    // empty.  It goes first in the Tibetan font stack.
    std::string font;
    std::string font_format;
    // The first day of the weeks.
    std::chrono::weekday week_start = std::chrono::Sunday;
    Paper paper = Paper::a4;
    // Each day's almanac lines in its cell.
    bool almanac = false;
    // The anniversaries kept on the days of the pages (query::kept_between),
    // listed with each day's observances; their anniversaries outlive the
    // options.
    std::vector<query::Kept> kept;
};

// The CSS format of a font file from its first bytes ("truetype",
// "opentype", "woff", "woff2"), or "" when they are no font's.
std::string_view font_format(std::string_view bytes);

// The document for western year `year` from `days`, consecutive civil days
// in order that cover at least 1 January to 31 December of it (as
// tsurphu::for_each_day gives them over days_shown(year)): an opening page
// (the year's New Year, its festivals with their western dates, and the
// Tibetan months with their western spans; in the scripts asked for), then
// a page per month.  The
// days of the neighbouring months that fill the first and last weeks show
// their lunar days where `days` holds them.  Throws std::invalid_argument
// when a day of the year is missing.
std::string calendar_pages(int32_t year, const std::vector<tsurphu::Day>& days,
                           const PageOptions& options = {});

// One month's page of that document, <section class="month"
// data-month="YYYY-MM"> to </section>, appended to `out`, for pages that
// show a month alone.  `days` as above for the month `ym`: consecutive
// civil days that cover it, from the day before it where the range allows.
// Throws std::invalid_argument when a day of the month is missing.
void append_month_page(std::string& out, std::chrono::year_month ym,
                       const std::vector<tsurphu::Day>& days, const PageOptions& options = {});

// The festivals of western year `year` from `days` (as calendar_pages
// takes them), each with the western days it goes on, in order; and the
// Tibetan months that meet the year, whole within `days`, with their first
// and last civil days.  The opening page lists both.
struct FestivalRow {
    std::chrono::sys_days from, to;
    formats::Observance observance;
};
std::vector<FestivalRow> year_festivals(int32_t year, const std::vector<tsurphu::Day>& days);
struct MonthRow {
    std::chrono::sys_days from, to;
    const tsurphu::Day* first;
};
std::vector<MonthRow> year_months(int32_t year, const std::vector<tsurphu::Day>& days);

// "18 Feb", or "18 Feb \u2013 3 Mar" for a span of western days.
std::string span_text(std::chrono::sys_days from, std::chrono::sys_days to);

// "YYYY-MM", as the pages' data-month and links name a month.
std::string iso_month(std::chrono::year_month ym);
// "Tsurphu tradition", "Phugpa tradition".
std::string_view tradition_title(tsurphu::Tradition t);

}  // namespace print
