// SPDX-License-Identifier: MIT
#include "export/event_kinds.h"

#include <algorithm>
#include <string>

#include "query/dates.h"
#include "query/errors.h"
#include "query/suggest.h"

namespace exports {

namespace {

// The practice days --only takes by number.
constexpr int32_t practice_days[] = {8, 10, 15, 25, 29, 30};

}  // namespace

// Reads the list from left to right and stops with an error at the first item it does not know, so
// no partly read set of kinds is returned.
EventKinds kinds_of(std::string_view text) {
    EventKinds kinds;
    // A list replaces the default kinds and does not add to them: "losar,10" keeps the New Year
    // and the tenth lunar day and drops the rest.
    kinds.losar = kinds.festivals = kinds.anniversaries = false;
    kinds.practice.fill(false);
    for (;;) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item == "losar") {
            kinds.losar = true;
        } else if (item == "festivals") {
            kinds.festivals = true;
        } else if (item == "anniversaries") {
            kinds.anniversaries = true;
        } else if (item == "practice") {
            for (const int32_t d : practice_days) kinds.practice[static_cast<size_t>(d)] = true;
        } else if (!item.empty() &&
                   item.find_first_not_of("0123456789") == std::string_view::npos &&
                   std::find(std::begin(practice_days), std::end(practice_days),
                             query::parse_number(item, "practice day", 1, 30)) !=
                       std::end(practice_days)) {
            // Only digits that name one of practice_days get here; 12 is within the limits of
            // parse_number but falls through to the error.
            kinds.practice[static_cast<size_t>(query::parse_number(item, "practice day", 1, 30))] =
                true;
        } else {
            throw query::usage_error(
                "--only: unknown kind '" + std::string(item) +
                "' (use losar, festivals, practice, anniversaries, or the practice days 8, 10, 15, "
                "25, 29, 30, separated by commas)" +
                query::did_you_mean(item, {"losar", "festivals", "practice", "anniversaries"}));
        }
        // Leaving before remove_prefix matters: npos + 1 is 0, which would read the same item for
        // ever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return kinds;
}

}  // namespace exports
