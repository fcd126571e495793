// SPDX-License-Identifier: MIT
#include "export/events.h"

#include <algorithm>

namespace exports {

void for_each_event(std::chrono::sys_days from, std::chrono::sys_days to,
                    const tsurphu::Options& options, const EventSink& sink,
                    tsurphu::Script script) {
    if (from > to) return;
    const tsurphu::Tradition t = options.tradition;
    // Far enough for the fifteen lunar days of the Demonstration of
    // Miracles, whose first may be omitted within the day before them.
    constexpr std::chrono::days reach{17};
    const std::chrono::sys_days before = std::max(from - reach, tsurphu::first_day(t));
    const std::chrono::sys_days after = std::min(to + reach, tsurphu::last_day(t));
    EventBuilder builder(from, to, sink, script);
    tsurphu::for_each_day(
        before, after, [&](const tsurphu::Day& day) { builder.add(day); }, options);
    builder.finish();
}

}  // namespace exports
