// SPDX-License-Identifier: MIT
// The anniversaries as events, and the events of a span with them.
#include "export/events.h"

namespace exports {

// Turns the anniversaries kept in a span into one-day events, and merges such a list into the
// stream of the calendar's own events. The merge goes through both once, by first day, so extra
// must already be in that order; events left over after the last calendar event follow at the end.
std::vector<Event> anniversary_events(const std::vector<query::Anniversary>& list,
                                      std::chrono::sys_days from, std::chrono::sys_days to,
                                      const tsurphu::Options& options, tsurphu::Script script) {
    std::vector<Event> events;
    for (const query::Kept& k : query::kept_between(list, from, to, options))
        events.push_back(Event{query::observance(k), k.date, {k.day}, script});
    return events;
}

void for_each_event(std::chrono::sys_days from, std::chrono::sys_days to,
                    const tsurphu::Options& options, const std::vector<Event>& extra,
                    const EventSink& sink, tsurphu::Script script) {
    size_t next = 0;
    for_each_event(
        from, to, options,
        [&](const Event& e) {
            while (next < extra.size() && extra[next].first() < e.first()) sink(extra[next++]);
            // Only strictly earlier extra events went out above, so one that begins on the same
            // day as e comes after it.
            sink(e);
        },
        script);
    while (next < extra.size()) sink(extra[next++]);
}

}  // namespace exports
