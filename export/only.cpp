// SPDX-License-Identifier: MIT
#include "export/only.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "cli/dates.h"
#include "cli/errors.h"

namespace exports {

namespace {

// The practice days --only takes by number.
constexpr int32_t practice_days[] = {8, 10, 15, 25, 29, 30};

}  // namespace

// --only KINDS: a comma list of losar, festivals, practice and the lunar
// days of practice days.
EventKinds parse_only(std::string_view text) {
    EventKinds kinds;
    // EventKinds starts with everything true, so the kinds a list can name are cleared first and
    // each item switches its own back on; anniversaries keeps its default.
    kinds.losar = kinds.festivals = false;
    kinds.practice.fill(false);
    for (;;) {
        const size_t comma = text.find(',');
        // Without a comma the count is npos, and substr gives the whole rest.
        const std::string_view item = text.substr(0, comma);
        if (item == "losar") {
            kinds.losar = true;
        } else if (item == "festivals") {
            kinds.festivals = true;
        } else if (item == "practice") {
            for (const int32_t d : practice_days) kinds.practice[static_cast<size_t>(d)] = true;
        } else if (!item.empty() &&
                   item.find_first_not_of("0123456789") == std::string_view::npos &&
                   std::find(std::begin(practice_days), std::end(practice_days),
                             cli::parse_number(item, "practice day", 1, 30)) !=
                       std::end(practice_days)) {
            // Only digits that parse to a member of practice_days get here, so the index fits the
            // 31 entries; 9 goes to the error below.
            kinds.practice[static_cast<size_t>(cli::parse_number(item, "practice day", 1, 30))] =
                true;
        } else {
            // An empty item ends here too: an empty text, or "losar," whose last pass has nothing
            // left.
            throw cli::usage_error("--only: unknown kind '" + std::string(item) +
                                   "' (use losar, festivals, practice, or the practice days 8, "
                                   "10, 15, 25, 29, 30, separated by commas)");
        }
        // Must precede the removal: npos + 1 wraps to 0, which would read the same item forever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return kinds;
}

}  // namespace exports
