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
    std::string_view lang = "en";
    std::chrono::year_month_day today{};
    // Highlight today's cell (only the page of `/`, which changes daily).
    bool mark_today = false;
    std::string_view authority;  // "host:port" for the feed's absolute links
};

// The page of western month `ym`, which the calendar covers whole (else
// the library's range_error).
std::string month_page(std::chrono::year_month ym, const PageContext& context);
// The printable year `year` (one of print::printable_years) with the links.
std::string year_page(int32_t year, const PageContext& context);
// One civil day in words, with its cell.
std::string day_page(std::chrono::year_month_day date, const PageContext& context);

// The scripts the pages and the API give names in (`lang=`), the first the
// default; the code and its name for the link.
struct Script {
    std::string_view code, name;
};
inline constexpr Script scripts[] = {
    {"en", "English"},
};

}  // namespace serve
