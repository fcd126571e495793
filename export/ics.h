// SPDX-License-Identifier: MIT
// Events as an iCalendar stream (RFC 5545): one VCALENDAR, one all-day
// VEVENT per event.  Lines end in CR LF, are folded at 75 octets (never
// inside a character) and their texts escaped.  The text is written here
// rather than by an iCalendar library: the one Debian has writes dates
// after the year 3000 as 00000000.  The tests read it back with libical
// and Python's icalendar package.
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

// The last day an iCalendar date can name: an event must start by then.
inline constexpr std::chrono::year_month_day last_ics_date{
    std::chrono::year{9999}, std::chrono::December, std::chrono::day{31}};
// The last moment an iCalendar time stamp can name, in seconds since 1970:
// 9999-12-31 23:59:59 UTC.
inline constexpr int64_t last_ics_stamp = 253402300799;

class IcsWriter {
  public:
    // `stamp`: the DTSTAMP of every event, in seconds since 1970 (UTC),
    // 0 to last_ics_stamp (else std::out_of_range).
    // `script`: that of the calendar's name and the categories (the events
    // carry their own); `both_scripts`: both, side by side.
    IcsWriter(tsurphu::Tradition tradition, int64_t stamp,
              tsurphu::Script script = tsurphu::Script::latin, bool both_scripts = false);

    // BEGIN:VCALENDAR, VERSION, PRODID, CALSCALE and the calendar's name
    // (X-WR-CALNAME and NAME).
    std::string head() const;
    // The head of a calendar that apps subscribe to: head() and a refresh
    // once a day (REFRESH-INTERVAL and X-PUBLISHED-TTL).
    std::string feed_head() const;
    // One VEVENT: DTSTART and DTEND (the day after the last), or DURATION
    // for an event whose last day is last_ics_date.  Throws
    // std::out_of_range for an event that starts after last_ics_date.
    std::string event(const Event& e) const;
    // The same appended to `out`, which a caller reuses from event to event.
    void append_event(std::string& out, const Event& e) const;
    // END:VCALENDAR.
    static std::string_view tail();

    // "Tibetan calendar (Tsurphu tradition)", བོད་ཀྱི་ལོ་ཐོ (མཚུར་ལུགས), or both
    // joined by " · ".
    std::string name() const;

  private:
    std::string name(tsurphu::Script script) const;

    tsurphu::Tradition tradition_;
    tsurphu::Script script_;
    bool both_;
    std::string stamp_;  // the DTSTAMP value
};

}  // namespace exports
