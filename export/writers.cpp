// SPDX-License-Identifier: MIT
#include "export/writers.h"

#include <memory>
#include <string>

#include "export/day_rows.h"
#include "export/event_rows.h"
#include "export/events.h"
#include "export/ics.h"
#include "export/pieces.h"
#include "formats/day_json.h"

namespace exports {

namespace {

// Bytes gathered into blocks of `capacity` before they go to the sink.
using std::chrono::sys_days;

// Days in a piece of the events' span: some 900 events, 400 KB of
// iCalendar, for a walk of 34 days more than the piece.
constexpr int32_t event_piece_days = 4096;

class Blocks {
  public:
    static constexpr size_t capacity = size_t{1} << 20;

    explicit Blocks(const ByteSink& sink) : sink_(sink), buf_(new char[capacity]) {}

    // Room for `size` bytes; the caller writes there, then calls wrote().
    char* room(size_t size) {
        if (size > capacity - used_) flush();
        if (size > capacity) {
            big_.resize(size);
            return big_.data();
        }
        return buf_.get() + used_;
    }
    void wrote(const char* end) {
        if (!big_.empty()) {
            sink_(std::string_view(big_.data(), static_cast<size_t>(end - big_.data())));
            big_.clear();
        } else {
            used_ = static_cast<size_t>(end - buf_.get());
        }
    }
    void write(std::string_view text) {
        char* at = room(text.size());
        wrote(std::copy(text.begin(), text.end(), at));
    }
    void flush() {
        if (used_ > 0) sink_(std::string_view(buf_.get(), used_));
        used_ = 0;
    }

  private:
    const ByteSink& sink_;
    std::unique_ptr<char[]> buf_;
    size_t used_ = 0;
    std::string big_;  // a piece larger than a block, on its own
};

// A span that leaves the calendar's range, refused with the library's own
// reason before anything is made.
void check_span(std::chrono::sys_days from, std::chrono::sys_days to,
                const tsurphu::Options& options) {
    if (from > to) return;
    for (const std::chrono::sys_days day : {from, to})
        if (day < tsurphu::first_day(options.tradition) ||
            day > tsurphu::last_day(options.tradition))
            (void)tsurphu::day_of(day, options);
}

}  // namespace

void write_days(DayFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                const tsurphu::Options& options, const ByteSink& sink) {
    write_days(format, from, to, options, tsurphu::Script::latin, sink);
}

void write_days(DayFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                const tsurphu::Options& options, tsurphu::Script script, const ByteSink& sink) {
    check_span(from, to, options);
    PieceMaker make;
    if (format == DayFormat::csv && script == tsurphu::Script::tibetan) {
        sink(day_csv_header);
        make = [&options](std::chrono::sys_days a, std::chrono::sys_days b, ByteBuffer& out) {
            tsurphu::for_each_day(
                a, b,
                [&](const tsurphu::Day& day) {
                    const tsurphu::Names n = tsurphu::names(day, tsurphu::Script::tibetan);
                    out.wrote(write_day_row(out.room(day_row_room(day, n)), day, n));
                },
                options);
        };
    } else if (format == DayFormat::csv) {
        sink(day_csv_header);
        make = [&options](std::chrono::sys_days a, std::chrono::sys_days b, ByteBuffer& out) {
            tsurphu::for_each_day(
                a, b,
                [&](const tsurphu::Day& day) {
                    out.wrote(write_day_row(out.room(day_row_room(day)), day));
                },
                options);
        };
    } else {
        make = [&options](std::chrono::sys_days a, std::chrono::sys_days b, ByteBuffer& out) {
            std::string line;
            tsurphu::for_each_day(
                a, b,
                [&](const tsurphu::Day& day) {
                    line.clear();
                    formats::day_json_line(day, line);
                    out.append(line);
                },
                options);
        };
    }
    // Pieces of some 400 KB of CSV or 550 KB of JSON lines.
    write_in_pieces(from, to, make, sink, format == DayFormat::csv ? 4096 : 1024);
}

namespace {

// The event, or a copy of it that writes both scripts.
const Event& in_scripts(const Event& e, bool both_scripts) {
    if (!both_scripts) return e;
    thread_local Event both;
    both = e;
    both.both_scripts = true;
    return both;
}

}  // namespace

void write_events(EventFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                  const tsurphu::Options& options, int64_t stamp, const ByteSink& sink,
                  const EventKinds& kinds) {
    write_events(format, from, to, options, tsurphu::Script::latin, stamp, sink, kinds);
}

void write_events(EventFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                  const tsurphu::Options& options, tsurphu::Script script, int64_t stamp,
                  const ByteSink& sink, const EventKinds& kinds, bool both_scripts,
                  const std::vector<Event>& extra) {
    check_span(from, to, options);
    if (format == EventFormat::json || !extra.empty()) {
        write_events_in_one_walk(format, from, to, options, script, stamp, sink, kinds,
                                 both_scripts, extra);
        return;
    }
    if (both_scripts) script = tsurphu::Script::latin;
    const IcsWriter ics(options.tradition, stamp, script, both_scripts);
    // The events of a piece a..b of the span, made on a worker: those whose
    // first day is in the piece, and in the first piece those that begin
    // before the span and reach into it.  A walk hands on its events in the
    // order of their first days, so the pieces put together are the span's
    // events in the order one walk over the span gives them.
    const PieceMaker make = [&](sys_days a, sys_days b, ByteBuffer& bytes) {
        // The text of one event at a time, in a buffer the piece reuses.
        std::string text;
        for_each_event(
            a, b, options,
            [&](const Event& event) {
                if (!kinds.keeps(event) || (event.first() < a && a != from)) return;
                const Event& e = in_scripts(event, both_scripts);
                text.clear();
                if (format == EventFormat::ics)
                    ics.append_event(text, e);
                else
                    text = event_csv_row(e);
                bytes.append(text);
            },
            script);
    };
    sink(format == EventFormat::ics ? ics.head() : std::string(event_csv_header));
    write_in_pieces(from, to, make, sink, event_piece_days);
    if (format == EventFormat::ics) sink(IcsWriter::tail());
}

void write_events_in_one_walk(EventFormat format, std::chrono::sys_days from,
                              std::chrono::sys_days to, const tsurphu::Options& options,
                              tsurphu::Script script, int64_t stamp, const ByteSink& sink,
                              const EventKinds& kinds, bool both_scripts,
                              const std::vector<Event>& extra) {
    check_span(from, to, options);
    if (both_scripts) script = tsurphu::Script::latin;
    Blocks out(sink);
    const auto for_each_kept = [&](const EventSink& write) {
        for_each_event(
            from, to, options, extra,
            [&](const Event& e) {
                if (kinds.keeps(e)) write(in_scripts(e, both_scripts));
            },
            script);
    };
    switch (format) {
        case EventFormat::ics: {
            const IcsWriter ics(options.tradition, stamp, script, both_scripts);
            out.write(ics.head());
            std::string text;
            for_each_kept([&](const Event& e) {
                text.clear();
                ics.append_event(text, e);
                out.write(text);
            });
            out.write(IcsWriter::tail());
            break;
        }
        case EventFormat::csv:
            out.write(event_csv_header);
            for_each_kept([&](const Event& e) { out.write(event_csv_row(e)); });
            break;
        case EventFormat::json: {
            out.write("[");
            const char* separator = "\n";
            for_each_kept([&](const Event& e) {
                out.write(separator);
                out.write(event_json(e).dump());
                separator = ",\n";
            });
            out.write("\n]\n");
            break;
        }
    }
    out.flush();
}

}  // namespace exports
