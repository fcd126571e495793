// SPDX-License-Identifier: MIT
// Events as an iCalendar stream (RFC 5545), built with libical: one
// VCALENDAR, one all-day VEVENT per event.  Lines end in CR LF, are folded
// at 75 octets and their texts escaped, all by libical.
//
// The calendar is written in three parts so that a long span streams: the
// head (BEGIN:VCALENDAR and the calendar's own properties), the events one
// by one, the tail.
#pragma once

#include <tsurphu/calendar.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "export/events.h"

namespace exports {

// The last day an iCalendar date can name; an event must end (its DTEND
// is the day after its last) by then.
inline constexpr std::chrono::year_month_day last_ics_date{
    std::chrono::year{9999}, std::chrono::December, std::chrono::day{31}};

// The time stamp of a run: the seconds since 1970 that SOURCE_DATE_EPOCH
// gives (`value`, nullptr when it is not set), else `now`.  A value that
// is not a whole number of seconds from 0 to the end of the year 9999
// (253402300799) throws std::invalid_argument, which names the variable.
int64_t stamp_seconds(const char* value, int64_t now);

class IcsWriter {
  public:
    // `stamp`: the DTSTAMP of every event, in seconds since 1970 (UTC).
    IcsWriter(tsurphu::Tradition tradition, int64_t stamp);

    // BEGIN:VCALENDAR, VERSION, PRODID, CALSCALE and the calendar's name
    // (X-WR-CALNAME and NAME).
    std::string head() const;
    // One VEVENT.  Throws std::out_of_range for an event that ends after
    // last_ics_date.
    std::string event(const Event& e) const;
    // END:VCALENDAR.
    static std::string_view tail();

    // "Tibetan calendar (Tsurphu tradition)".
    std::string name() const;

  private:
    tsurphu::Tradition tradition_;
    int64_t stamp_;
};

}  // namespace exports
