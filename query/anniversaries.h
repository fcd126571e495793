// SPDX-License-Identifier: MIT
// Anniversaries kept by Tibetan date: a teacher's parinirvana, a parent's
// death, a centre's founding, each kept every Tibetan year on the month
// and lunar day it fell on.
//
// The file is plain text, one anniversary a line, "MONTH/DAY text"
// ("10/25 Parinirvana of our teacher"); blank lines and lines whose first
// character other than a space is '#' are left out.
//
// Where an anniversary is kept in a Tibetan year (kept_in), one rule:
//   - on the civil day that carries its lunar day;
//   - an omitted lunar day, on the civil day within which it begins and
//     ends (where the calendar keeps every observance of an omitted day);
//   - a doubled lunar day, on the first of its two civil days;
//   - in a year whose month of that number is doubled, in the delayed
//     half: the month that holds the number in its regular place, the
//     intercalary half being the month added before it.  (The festivals
//     are kept otherwise, in the intercalary half, by the calendar's own
//     rule for them.)
#pragma once

#include <tsurphu/calendar.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/observances.h"

namespace query {

struct Anniversary {
    int32_t month = 0;  // 1..12
    int32_t day = 0;    // 1..30
    std::string text;   // as written, UTF-8, without surrounding spaces
    // "anniversary-" and eight hex digits of the month, day and text: the
    // same anniversary has the same id whatever its line or file.
    std::string id;
};

// A line that cannot be read: what() is "FILE:LINE: what is wrong".
class anniversary_error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The anniversaries of the file text `text`, named `file` in errors, in
// the order of their lines; a line repeated is kept once.  Throws
// anniversary_error at the first line that is not "MONTH/DAY text" with a
// month 1 to 12, a lunar day 1 to 30 and a text of UTF-8 without control
// characters, at most longest_anniversary bytes: a name, which the printed
// cells can set (a text of thousands of letters took the PDF minutes).
inline constexpr size_t longest_anniversary = 1024;
std::vector<Anniversary> read_anniversaries(std::string_view text, std::string_view file);

// An anniversary kept in one Tibetan year.
struct Kept {
    const Anniversary* anniversary = nullptr;
    // The lunar date kept, with the month's kind (delayed in a doubled
    // month).
    tsurphu::LunarDate date;
    // Whether that lunar day is omitted (kept within `day`).
    bool omitted = false;
    tsurphu::Day day;
};

// Where `a` is kept in Tibetan year `year` (the rule above).  Throws
// tsurphu::range_error for a year outside the calendar's range.
Kept kept_in(const Anniversary& a, int32_t year, const tsurphu::Options& options);

// The anniversaries kept on the civil days from..to, in the order of
// their days, those of one day in the order of the list.
std::vector<Kept> kept_between(const std::vector<Anniversary>& list, std::chrono::sys_days from,
                               std::chrono::sys_days to, const tsurphu::Options& options);

// The anniversary as an observance of its day (kind anniversary, its text
// in both scripts).  The views point into `k.anniversary`.
formats::Observance observance(const Kept& k);

}  // namespace query
