// SPDX-License-Identifier: MIT
// Readers for the lines of calendar files and years.dat, shared by the
// calendar and New Year tests: CR LF splitting, the line reader
// (tests/support/line_scan.h), and civil dates as std::chrono days.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_scan.h"

namespace e2e {

namespace chr = std::chrono;

inline const std::vector<std::string> month_abbrevs = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline const std::vector<std::string> weekdays_c = {"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};  // 0 = Sunday
inline const std::vector<std::string> five_element_names = {"Fire", "Earth", "Iron", "Water",
                                                            "Wood"};
inline const std::vector<std::string> four_element_names = {"Earth", "Water", "Fire", "Wind"};

// Splits at CR LF; a CR or LF anywhere else, or a last line without its
// line end, is a failure.
inline std::vector<std::string> crlf_lines(const std::string& text, const std::string& what) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << what << ": last line has no CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos)
            << what << ": stray CR or LF in \"" << lines.back() << "\"";
        start = end + 2;
    }
    return lines;
}

using test_support::Scan;

// A western date as a civil day; nullopt when it is no date.
inline std::optional<chr::sys_days> civil_day(int day, const std::string& month, int year) {
    const auto mon = std::find(month_abbrevs.begin(), month_abbrevs.end(), month);
    if (mon == month_abbrevs.end() || day < 1) return std::nullopt;
    const chr::year_month_day ymd{
        chr::year{year}, chr::month{static_cast<unsigned>(mon - month_abbrevs.begin() + 1)},
        chr::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) return std::nullopt;
    return chr::sys_days{ymd};
}

// The weekday abbreviation a civil day must show.
inline const std::string& weekday_of(chr::sys_days day) {
    return weekdays_c[chr::weekday{day}.c_encoding()];
}

// The main line of a day entry: "d: Www. mansion. Elem-Elem; D Mon Y".
struct MainLine {
    int lunar_day = 0;
    std::string weekday;
    chr::sys_days date{};
};
inline std::optional<MainLine> read_main_line(const std::string& line) {
    MainLine m;
    int day = 0, year = 0;
    std::string month;
    Scan s(line);
    s.num(m.lunar_day).lit(": ").one_of(weekdays_c, m.weekday).lit(". ").words_until(". ");
    s.lit(". ").one_of(four_element_names).lit("-").one_of(four_element_names).lit("; ");
    s.num(day).lit(" ").one_of(month_abbrevs, month).lit(" ").num(year);
    if (!s.done()) return std::nullopt;
    const auto date = civil_day(day, month, year);
    if (!date) return std::nullopt;
    m.date = *date;
    return m;
}

}  // namespace e2e
