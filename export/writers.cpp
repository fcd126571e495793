#include "export/writers.h"

#include <memory>
#include <string>

#include "export/day_rows.h"
#include "export/event_rows.h"
#include "export/events.h"
#include "export/ics.h"
#include "formats/day_json.h"

namespace exports {

namespace {

// Bytes gathered into blocks of `capacity` before they go to the sink.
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

}  // namespace

void write_days(DayFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                const tsurphu::Options& options, const ByteSink& sink) {
    Blocks out(sink);
    if (format == DayFormat::csv) {
        out.write(day_csv_header);
        tsurphu::for_each_day(
            from, to,
            [&](const tsurphu::Day& day) {
                out.wrote(write_day_row(out.room(day_row_room(day)), day));
            },
            options);
    } else {
        tsurphu::for_each_day(
            from, to,
            [&](const tsurphu::Day& day) {
                out.write(formats::day_json(day).dump());
                out.write("\n");
            },
            options);
    }
    out.flush();
}

void write_events(EventFormat format, std::chrono::sys_days from, std::chrono::sys_days to,
                  const tsurphu::Options& options, int64_t stamp, const ByteSink& sink) {
    Blocks out(sink);
    switch (format) {
        case EventFormat::ics: {
            const IcsWriter ics(options.tradition, stamp);
            out.write(ics.head());
            for_each_event(from, to, options, [&](const Event& e) { out.write(ics.event(e)); });
            out.write(IcsWriter::tail());
            break;
        }
        case EventFormat::csv:
            out.write(event_csv_header);
            for_each_event(from, to, options, [&](const Event& e) { out.write(event_csv_row(e)); });
            break;
        case EventFormat::json: {
            out.write("[");
            const char* separator = "\n";
            for_each_event(from, to, options, [&](const Event& e) {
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
