// SPDX-License-Identifier: MIT
// The two exports as streams of bytes, for any span of the calendar:
//
//   days:   one CSV row per civil day (day_rows.h) after a header row, or
//           one JSON day object per line (formats::day_json);
//   events: the observances as iCalendar (ics.h), CSV rows after a header
//           row, or one JSON array of event objects (event_rows.h).
//
// The bytes go to `sink` in blocks of a megabyte as they are made, so that
// memory stays small whatever the span.  A span outside the calendar's
// range throws tsurphu::range_error before anything reaches the sink.
#pragma once

#include <tsurphu/calendar.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "export/events.h"

namespace exports {

using ByteSink = std::function<void(std::string_view)>;

enum class DayFormat { csv, jsonl };
enum class EventFormat { ics, csv, json };

void write_days(DayFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                const tsurphu::Options& options, const ByteSink& sink);
// With the name columns of the CSV rows in `script` (day_rows.h); JSON
// lines carry both scripts in every day object.
void write_days(DayFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                const tsurphu::Options& options, tsurphu::Script script, const ByteSink& sink);

// `stamp`: the iCalendar DTSTAMP, seconds since 1970 (see stamp_seconds);
// `kinds`: the observances kept.
void write_events(EventFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                  const tsurphu::Options& options, int64_t stamp, const ByteSink& sink,
                  const EventKinds& kinds = {});
// With the summaries and descriptions in `script` (events.h), or with
// `both_scripts` in English and Tibetan side by side (`script` is then
// ignored).  A long span's iCalendar and CSV forms are made in pieces on
// several threads.
void write_events(EventFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                  const tsurphu::Options& options, tsurphu::Script script, int64_t stamp,
                  const ByteSink& sink, const EventKinds& kinds = {}, bool both_scripts = false);
// The same in one walk over the span on the calling thread: the plain
// form, which a test holds write_events to.
void write_events_in_one_walk(EventFormat format, std::chrono::sys_days from,
                              std::chrono::sys_days to, const tsurphu::Options& options,
                              tsurphu::Script script, int64_t stamp, const ByteSink& sink,
                              const EventKinds& kinds = {}, bool both_scripts = false);

}  // namespace exports
