// SPDX-License-Identifier: MIT
#include "app/dialogue.h"

#include "names/name_tables.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace tsurphu::app {

namespace {

constexpr int32_t first_year = 1852;  // the epoch year ...
constexpr int32_t first_month = 3;    // ... and its month with lunation 0
constexpr int32_t last_year = 9999;

}  // namespace

// Both ends of the range are inclusive. Months 0 and 13 and days 0 and 31 to 99 pass, so callers
// must not take an accepted date for an ordinary calendar day.
bool date_in_range(const TibDate& d) {
    if (d.year < first_year || d.year > last_year) return false;
    if (d.month < 0 || d.month > 13 || d.day < 0 || d.day > 99) return false;
    // In 1852 alone, months 0 to 2 are refused: 2/1852 fails, 3/1852 passes.
    return !(d.year == first_year && d.month < first_month);
}

TibDate current_date(const RunState& s) {
    return {s.tib_day, s.tib_month, s.tib_year};
}

// Stores the date only; a caller that changes the month or year must then run prepare_month, or
// the month's values stay those of the old one.
void set_current_date(RunState& s, const TibDate& d) {
    s.tib_day = d.day;
    s.tib_month = d.month;
    s.tib_year = d.year;
}

// With leap_pending 0, month 12 of 2000 goes to 13 and so to month 1 of 2001; with leap_pending 1
// it stays 12 of 2000. The result may pass last_year, so callers check it.
TibDate next_month(const RunState& s, TibDate d) {
    if (s.leap_pending == 0) ++d.month;
    if (d.month > 12) {
        d.month = 1;
        ++d.year;
    }
    return d;
}

const char* epoch_heading(const RunState& s) {
    const int32_t i = s.epoch.index;
    return i >= 0 && i < static_cast<int32_t>(epoch_names.size()) ? epoch_names[i] : "";
}

const char* weekday_name(int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(weekday_names.size()) ? weekday_names[i] : "";
}

}  // namespace tsurphu::app
