// SPDX-License-Identifier: MIT
#include "cli/royal_year.h"

#include <tsurphu/calendar.h>

#include "cli/dates.h"

namespace cli {

// For a royal year the bounds are moved up by the offset and the result moved back down, so the
// range is checked in the reckoning the user typed while callers get a Tibetan year.
int32_t parse_year_count(std::string_view text, bool royal) {
    if (!royal) return parse_tibetan_year(text);
    return parse_number(text, "royal year", tsurphu::first_year + royal_year_offset,
                        tsurphu::last_year + royal_year_offset) -
           royal_year_offset;
}

std::string royal_hint(int32_t year) {
    // Outside 2100 to 2200, both included, the hint is empty.
    if (year < 2100 || year > 2200) return {};
    return " (read as a Tibetan year; as a royal year " + std::to_string(year) +
           " is Tibetan year " + std::to_string(year - royal_year_offset) + ": add --royal)";
}

}  // namespace cli
