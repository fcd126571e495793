// SPDX-License-Identifier: MIT
#include "query/royal_year.h"

#include <tsurphu/calendar.h>

#include <cstdio>

#include "query/dates.h"

namespace query {

using tsurphu::royal_year_offset;

// Converts between the two year counts by a fixed offset and words the hints for a reader who may
// have mixed them up. With `royal` the accepted bounds are shifted up by the offset before parsing
// and the result is shifted back, so 2153 gives 2026.
int32_t parse_year_count(std::string_view text, bool royal) {
    if (!royal) return parse_tibetan_year(text);
    return parse_number(text, "royal year", tsurphu::first_year + royal_year_offset,
                        tsurphu::last_year + royal_year_offset) -
           royal_year_offset;
}

std::string royal_hint(int32_t year) {
    if (year < 2100 || year > 2200) return {};
    return " (read as a Tibetan year; as a royal year " + std::to_string(year) +
           " is Tibetan year " + std::to_string(year - royal_year_offset) + ": add --royal)";
}

std::string royal_note(int32_t year, int32_t current) {
    const int32_t tibetan = year - royal_year_offset;
    // With `current` 2026 the window is 1966 to 2086, so typed years 2093 to 2213 get the note;
    // 2026 itself would be Tibetan year 1899 and gets none.
    if (tibetan < current - 60 || tibetan > current + 60) return {};
    return "note: " + std::to_string(year) + " is also the royal year of " +
           std::to_string(tibetan) + " (use --royal)";
}

void note_royal_year(int32_t year) {
    const std::string note = royal_note(year, tsurphu::day_of(today()).tibetan_year);
    if (!note.empty()) std::fputs(("tsurphu: " + note + "\n").c_str(), stderr);
}

}  // namespace query
