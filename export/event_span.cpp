#include "export/events.h"

namespace exports {

void for_each_event(std::chrono::sys_days from, std::chrono::sys_days to,
                    const tsurphu::Options& options, const EventSink& sink,
                    tsurphu::Script script) {
    if (from > to) return;
    const tsurphu::Tradition t = options.tradition;
    const std::chrono::sys_days before =
        from > tsurphu::first_day(t) ? from - std::chrono::days{1} : from;
    const std::chrono::sys_days after = to < tsurphu::last_day(t) ? to + std::chrono::days{1} : to;
    EventBuilder builder(from, to, sink, script);
    tsurphu::for_each_day(
        before, after, [&](const tsurphu::Day& day) { builder.add(day); }, options);
    builder.finish();
}

}  // namespace exports
