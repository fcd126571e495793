// SPDX-License-Identifier: MIT
// The iCalendar text held against libical, the iCalendar library Debian
// has: where libical writes dates soundly (up to the year 3000) it must
// write our events byte for byte as we do, and it must read back the
// dates of our events in every year of the range.
#include <libical/ical.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "export/ics.h"

namespace {

using namespace std::chrono;

// Holds the iCalendar text of exports::IcsWriter against libical in both directions. For writing,
// events_of collects real events, libical_event builds each one again through libical, and the two
// texts must be equal. For reading, libical parses a whole calendar made of head, events and tail,
// and uids, first days and lengths are compared with the events in order. Components are held in a
// Component, which frees them through this deleter.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

std::string text_of(icalcomponent* c) {
    // The _r form returns a string that belongs to the caller, hence the free below; freeing a
    // null pointer does nothing.
    char* s = icalcomponent_as_ical_string_r(c);
    std::string out(s == nullptr ? "" : s);
    std::free(s);
    return out;
}

icaltimetype date_of(sys_days d) {
    const year_month_day ymd{d};
    // The null date is already marked as a date without a time, so the property comes out as
    // VALUE=DATE once year, month and day are set.
    icaltimetype t = icaltime_null_date();
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return t;
}

// The event as libical writes it, property by property as ours.
std::string libical_event(const exports::Event& e, int64_t stamp) {
    const Component ev(icalcomponent_new_vevent());
    icalcomponent* c = ev.get();
    // Adding a property hands it over to the component, so freeing ev frees them all. The order of
    // the calls is the order of the lines in the text, and must match the writer's.
    icalcomponent_add_property(c, icalproperty_new_uid(exports::uid(e).c_str()));
    icalcomponent_add_property(
        c, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
               static_cast<time_t>(stamp), 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(c, icalproperty_new_dtstart(date_of(e.first())));
    // DTEND is exclusive: an event on 30 and 31 July ends on 1 August.
    icalcomponent_add_property(c, icalproperty_new_dtend(date_of(e.last() + days{1})));
    icalcomponent_add_property(c, icalproperty_new_summary(exports::summary(e).c_str()));
    icalcomponent_add_property(c, icalproperty_new_description(exports::description(e).c_str()));
    icalcomponent_add_property(
        c, icalproperty_new_categories(std::string(e.observance.category).c_str()));
    icalcomponent_add_property(
        c, icalproperty_new_transp(e.busy ? ICAL_TRANSP_OPAQUE : ICAL_TRANSP_TRANSPARENT));
    return text_of(c);
}

// The days an event read by libical lasts, from its DURATION or from its
// DTEND read as a date.
int64_t days_of(icalcomponent* ev, sys_days first) {
    // DURATION is asked for first, since an event that ends on the last day of year 9999 has no
    // DTEND. P2D is 172800 seconds, divided by 86400 gives 2.
    if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY))
        return icaldurationtype_as_int(icalproperty_get_duration(p)) / 86400;
    const icaltimetype end = icalcomponent_get_dtend(ev);
    // No event lasts -1 days, so an end with a time of day fails the caller's comparison.
    if (!end.is_date) return -1;
    return (sys_days{year{end.year} / static_cast<unsigned>(end.month) /
                     static_cast<unsigned>(end.day)} -
            first)
        .count();
}

std::vector<exports::Event> events_of(sys_days from, sys_days to, tsurphu::Tradition t) {
    std::vector<exports::Event> events;
    tsurphu::Options o;
    o.tradition = t;
    exports::for_each_event(from, to, o, [&](const exports::Event& e) { events.push_back(e); });
    return events;
}

TEST(IcsAgainstLibical, LibicalWritesWhatWeWriteUpToTheYear3000) {
    constexpr int64_t stamp = 1700000000;
    for (const tsurphu::Tradition t : {tsurphu::Tradition::tsurphu, tsurphu::Tradition::phugpa}) {
        const exports::IcsWriter w(t, stamp);
        // Years with doubled months and days, omitted days, and the festival
        // texts that fold; the last years libical writes soundly.
        for (const auto& [from, to] : {std::pair{1853y / February / 9d, 1856y / December / 31d},
                                       std::pair{2024y / January / 1d, 2027y / December / 31d},
                                       std::pair{2998y / January / 1d, 2999y / December / 30d}}) {
            const std::vector<exports::Event> events = events_of(sys_days{from}, sys_days{to}, t);
            // Without this a span that gave no events would pass the loop below unnoticed.
            ASSERT_GT(events.size(), 100u);
            for (const exports::Event& e : events)
                ASSERT_EQ(w.event(e), libical_event(e, stamp)) << exports::uid(e);
        }
    }
}

TEST(IcsAgainstLibical, LibicalReadsOurDatesInEveryYear) {
    const exports::IcsWriter w(tsurphu::Tradition::tsurphu, 253402300799);
    for (const int y : {1853, 2999, 3001, 5000, 9999}) {
        SCOPED_TRACE(y);
        // Keeps the start within the range of the calendar, for a year in which that range begins
        // after 1 January.
        const sys_days from = std::max(sys_days{year{y} / January / 1}, tsurphu::first_day());
        const sys_days to = sys_days{year{y} / December / 31};
        const std::vector<exports::Event> events = events_of(from, to, tsurphu::Tradition::tsurphu);
        std::string text = w.head();
        for (const exports::Event& e : events) text += w.event(e);
        text += exports::IcsWriter::tail();

        const Component cal(icalparser_parse_string(text.c_str()));
        ASSERT_TRUE(cal);
        size_t n = 0;
        // libical walks the events in the order of the text, so the running n pairs each with the
        // event it was written from.
        for (icalcomponent* ev = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT);
             ev != nullptr; ev = icalcomponent_get_next_component(cal.get(), ICAL_VEVENT_COMPONENT)) {
            // Guards the index below if libical finds more events than were written; the count
            // after the loop catches fewer.
            ASSERT_LT(n, events.size());
            const exports::Event& e = events[n++];
            EXPECT_EQ(icalcomponent_get_uid(ev), exports::uid(e));
            const icaltimetype start = icalcomponent_get_dtstart(ev);
            const year_month_day first{e.first()};
            EXPECT_TRUE(start.is_date);
            EXPECT_EQ(start.year, static_cast<int>(first.year())) << exports::uid(e);
            EXPECT_EQ(start.month, static_cast<int>(static_cast<unsigned>(first.month())));
            EXPECT_EQ(start.day, static_cast<int>(static_cast<unsigned>(first.day())));
            // Both ends are days of the event, so the difference is one short: 30 to 31 July is 1,
            // plus 1 gives 2 days.
            EXPECT_EQ(days_of(ev, e.first()), (e.last() - e.first()).count() + 1) << exports::uid(e);
        }
        EXPECT_EQ(n, events.size());
    }
}

}  // namespace
