// SPDX-License-Identifier: MIT
// The observances of a span of civil days as events: each observance with
// its Tibetan date and the civil days it covers.
//
// One event per observance and lunar day: a doubled lunar day gives one
// event over its two civil days; an omitted one an event on the civil day
// within which it falls.  A festival kept over several lunar days (the
// Demonstration of Miracles, 1st to 15th of month 1) is one event over
// their civil days.  The New Year is one civil day, whatever its lunar
// day.  An event that crosses an edge of the span is given whole, so that
// the same observance reads the same whatever span was asked.
//
// Events are handed on in the order of their first civil days; those that
// begin on the same day as the New Year, the festivals, the monthly
// practice days, then the anniversaries.
#pragma once

#include <tsurphu/calendar.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "formats/observances.h"
#include "query/anniversaries.h"

namespace exports {

struct Event {
    formats::Observance observance;
    // The Tibetan date of the observed lunar day, with its month's kind.
    tsurphu::LunarDate date;
    // Its civil days in order: two for a doubled lunar day, else one (for
    // an omitted lunar day the day within which it falls).
    std::vector<tsurphu::Day> days;
    // The script of its summary and description (the UID is the same in
    // both: it is the same event).
    tsurphu::Script script = tsurphu::Script::latin;
    // Both scripts side by side (--lang en+bo): the summary "Losar, New Year
    // of ... · ལོ་གསར ...", the description in English, a blank line, then in
    // Tibetan; `script` is then latin.
    bool both_scripts = false;

    // Whether the event makes a person busy, as iCalendar's TRANSP tells
    // it: an observance does not (TRANSP:TRANSPARENT).
    bool busy = false;

    std::chrono::sys_days first() const { return std::chrono::sys_days{days.front().western}; }
    std::chrono::sys_days last() const { return std::chrono::sys_days{days.back().western}; }
};

// The summary, as formats::summary of the observance in e.script, or in
// both scripts joined by " · ".
std::string summary(const Event& e);
// The same appended to `out`.
void append_summary(std::string& out, const Event& e);

// What the calendar says of the event's civil days: for each, the western
// and the Tibetan date in words, the weekday, the mansion and the notes;
// before them the festival's text, or that the lunar day is omitted.  In
// Tibetan script the names, the Tibetan dates and the labels are Tibetan
// (the weekday is in the date's line), the western dates stay.
std::string description(const Event& e);
// The same appended to `out`.
void append_description(std::string& out, const Event& e);

// The iCalendar category in `script`: "New Year", "Festival", "Monthly
// practice day"; ལོ་གསར, དུས་ཆེན, དུས་བཟང.
std::string category(const Event& e, tsurphu::Script script);
// The same as a view of a static text.
std::string_view category_name(const Event& e, tsurphu::Script script);

// An identifier that stays the same across runs and versions, made of the
// tradition, the Tibetan date and the observance's id:
// "tsurphu-2026-01-01-losar@tibetan-calendar"; a month's kind stands after
// its number, "i" for intercalary and "d" for delayed ("2026-06i-15").
std::string uid(const Event& e);
// The same appended to `out`.
void append_uid(std::string& out, const Event& e);

// The observances an export keeps (`export events --only`): the New Year,
// the festivals, and the monthly practice days by their lunar day.
struct EventKinds {
    bool losar = true;
    bool festivals = true;
    // The anniversaries of the anniversaries file (query/anniversaries.h).
    bool anniversaries = true;
    // practice[d]: the practice day of lunar day d (8, 10, 15, 25, 29, 30).
    std::array<bool, 31> practice = [] {
        std::array<bool, 31> all{};
        all.fill(true);
        return all;
    }();

    bool keeps(const Event& e) const;
};

using EventSink = std::function<void(const Event&)>;

// Builds the events of civil days given in calendar order, one after the
// other with no gap, and hands on those that touch from..to.  An event is
// complete once the day after it has been added (which tells whether a
// lunar day is doubled, and the month of an omitted lunar day that begins
// a month) or at finish(); it is handed on once no event still open can
// come before it.
class EventBuilder {
  public:
    EventBuilder(std::chrono::sys_days from, std::chrono::sys_days to, EventSink sink,
                 tsurphu::Script script = tsurphu::Script::latin);

    void add(const tsurphu::Day& day);
    // Hands on the events still held.
    void finish();

  private:
    struct Open {
        Event event;
        // Its omitted lunar day begins the next month, whose number and
        // kind come from the next day.
        bool month_from_next = false;
    };

    // Hands on, in order, the complete events that no open one can
    // precede; all of them when `all`.
    void hand_on(bool all);

    std::chrono::sys_days from_, to_;
    EventSink sink_;
    tsurphu::Script script_;
    // The events of the last day added.
    std::vector<Open> held_;
    // The festivals of several lunar days still going on.
    std::vector<Open> long_;
    // Complete events not yet handed on.
    std::vector<Event> ready_;
    // The observances of the day being added, and which of them go on an
    // event already open: kept from day to day for their memory.
    std::vector<formats::Observance> today_;
    std::vector<bool> joined_;
};

// The events that touch from..to, walking the library's days past each
// end (far enough to see a festival of several lunar days whole) where
// the range allows.  Throws as tsurphu::for_each_day.
void for_each_event(std::chrono::sys_days from, std::chrono::sys_days to,
                    const tsurphu::Options& options, const EventSink& sink,
                    tsurphu::Script script = tsurphu::Script::latin);

// The same with the events `extra` (in the order of their first days)
// among them, each after those that begin on its first day or before.
void for_each_event(std::chrono::sys_days from, std::chrono::sys_days to,
                    const tsurphu::Options& options, const std::vector<Event>& extra,
                    const EventSink& sink, tsurphu::Script script = tsurphu::Script::latin);

// The anniversaries of `list` kept from..to (query/anniversaries.h), an
// event of one civil day each, in order.
std::vector<Event> anniversary_events(const std::vector<query::Anniversary>& list,
                                      std::chrono::sys_days from, std::chrono::sys_days to,
                                      const tsurphu::Options& options,
                                      tsurphu::Script script = tsurphu::Script::latin);

}  // namespace exports
