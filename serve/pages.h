// SPDX-License-Identifier: MIT
// The web pages: a month, a year and a day, each a whole HTML document
// made of the printable year's pieces (print/): the cells keep their
// data-date and data-lunar-day, the month its data-month.  Plain links lead
// to the month before and after, to today, to the other tradition and
// script, and to the subscription of the feed; there is no script.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include <tsurphu/calendar.h>

namespace serve {

struct PageContext {
    tsurphu::Tradition tradition = tsurphu::Tradition::tsurphu;
    std::string_view lang;  // a code of scripts[]
    std::chrono::year_month_day today{};
    // Highlight today's cell (only the page of `/`, which changes daily).
    bool mark_today = false;
    std::string_view authority;  // "host:port" for the feed's absolute links
    std::string_view scheme = "http";  // of those links beside webcal:
    // The feed the subscription box links to: the observances chosen (one
    // flag each for the New Year, the festivals, the practice days; all
    // when none is), and its script ("" for the page's).
    bool feed_losar = false, feed_festivals = false, feed_practice = false;
    std::string_view feed_lang;
};

// The page parameters of the subscription box's form.
inline constexpr std::string_view feed_choices[] = {"losar", "festivals", "practice"};

// The page of western month `ym`, which the calendar covers whole (else
// the library's range_error).
std::string month_page(std::chrono::year_month ym, const PageContext& context);
// The printable year `year` (one of print::printable_years) with the links.
std::string year_page(int32_t year, const PageContext& context);
// One civil day in words, with its cell.
std::string day_page(std::chrono::year_month_day date, const PageContext& context);
// A page saying why the page asked for cannot be given.
std::string error_page(int status, std::string_view reason);

// The scripts the pages and the feed give names in (`lang=`), as the
// commands' --lang: the first, without a `lang=`, the default (the pages
// in both scripts, as the printable year; the feed in English).  The code
// and its name for the link.
struct Script {
    std::string_view code, name;
};
inline constexpr Script scripts[] = {
    {"", "English and Tibetan"},
    {"en", "English"},
    {"bo", "\u0f56\u0f7c\u0f51\u0f0b\u0f61\u0f72\u0f42"},  // bod yig
};

// The script the names of the feed are in.
inline tsurphu::Script feed_script(std::string_view lang) {
    return lang == "bo" ? tsurphu::Script::tibetan : tsurphu::Script::latin;
}

}  // namespace serve
