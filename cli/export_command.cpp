// SPDX-License-Identifier: MIT
// `tsurphu export days` and `tsurphu export events`: the civil days of a
// span for calendar makers' own tools, and its observances for the
// calendars on people's phones.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/anniversaries_file.h"
#include "cli/command.h"
#include "export/ics.h"
#include "cli/span_options.h"
#include "export/writers.h"
#include "query/day_words.h"
#include "query/suggest.h"

namespace {

using namespace std::chrono;
using exports::Span;
using exports::SpanArgs;

// The bytes of an export into the command's output.
exports::ByteSink into(cli::Output& out) {
    // The sink holds a reference to `out`, not a copy, so it must not be used after that Output is
    // gone. Both callers pass it straight to a writer while `out` is still a local of the same
    // callback.
    return [&out](std::string_view bytes) { out.write(bytes); };
}

// Only registers the command; the work happens in the callback, once the command line is parsed.
// The callback keeps `ctx` by reference, so the context has to outlive the parsing.
void add_days_command(CLI::App& parent, cli::CommandContext& ctx) {
    CLI::App* cmd = parent.add_subcommand(
        "days", "One row per civil day: CSV with a header row, or JSON lines");
    // The options write into these objects after this function has returned. The callback's copies
    // of the shared pointers keep them alive until then.
    auto args = std::make_shared<SpanArgs>();
    auto format = std::make_shared<std::string>("csv");
    exports::add_span_options(*cmd, *args);
    cmd->add_option("--format", *format, "csv (the default) or jsonl")->type_name("FORMAT");
    cli::add_tradition_option(*cmd, ctx);
    cli::add_output_option(*cmd, ctx);
    cli::add_lang_option(*cmd, ctx);
    cmd->callback([&ctx, args, format] {
        // Must come before the format is used: the test further down takes anything that is not
        // jsonl as csv.
        query::choice("--format", "format", *format, {"csv", "jsonl"});
        const tsurphu::Script script = ctx.script();
        const tsurphu::Options options = ctx.options();
        const Span span = exports::span_of(*args, options);
        // Made only after the format, script, options and span have been read, so an argument
        // refused by an exception ends the command before there is any output.
        cli::Output out(ctx.output_path);
        exports::write_days(
            *format == "jsonl" ? exports::DayFormat::jsonl : exports::DayFormat::csv, span.from,
            span.to, options, script, into(out));
        // Last on purpose: an exception while writing skips the commit.
        out.commit();
    });
}

void add_events_command(CLI::App& parent, cli::CommandContext& ctx) {
    CLI::App* cmd = parent.add_subcommand(
        "events", "The New Year, the festivals and the monthly practice days as events");
    auto args = std::make_shared<SpanArgs>();
    auto format = std::make_shared<std::string>("ics");
    auto only = std::make_shared<std::string>();
    exports::add_span_options(*cmd, *args);
    // Kept so that the callback can ask whether --only was given at all; the text alone cannot
    // tell an absent option from an empty one.
    CLI::Option* only_option =
        cmd->add_option(
               "--only", *only,
               "Only these observances, a comma list of: losar, festivals, practice (every "
               "monthly practice day), anniversaries, or practice days by lunar day: 8, 10, "
               "15, 25, 29, 30")
            ->type_name("KINDS");
    cmd->add_option("--format", *format, "ics (iCalendar, the default), csv or json")
        ->type_name("FORMAT");
    cli::add_tradition_option(*cmd, ctx);
    cli::add_output_option(*cmd, ctx);
    // The `true` lets this command take en+bo, which reaches the writer as `ctx.both_scripts`. The
    // days command does not offer it.
    cli::add_lang_option(*cmd, ctx, true);
    cli::add_anniversaries_option(*cmd, ctx);
    cmd->footer(
        "The iCalendar time stamps are those of SOURCE_DATE_EPOCH when it is set, else the "
        "time of the run.");
    cmd->callback([&ctx, args, format, only, only_option] {
        query::choice("--format", "format", *format, {"ics", "csv", "json"});
        const tsurphu::Script script = ctx.script();
        const tsurphu::Options options = ctx.options();
        const Span span = exports::span_of(*args, options);
        // Without --only the default-made EventKinds applies; `--only ""` still goes to kinds_of,
        // as a list to be read.
        const exports::EventKinds kinds =
            only_option->count() == 0 ? exports::EventKinds{} : exports::kinds_of(*only);
        // ics is the fallback of this choice, which holds only because the format was checked
        // above.
        const exports::EventFormat f = *format == "csv"    ? exports::EventFormat::csv
                                       : *format == "json" ? exports::EventFormat::json
                                                           : exports::EventFormat::ics;
        // Only the end of the span is compared, and only for ics: a span ending on 10000-01-01 is
        // refused here but goes on to the writer as csv or json.
        if (f == exports::EventFormat::ics && span.to > sys_days{exports::last_ics_date})
            throw query::usage_error(
                "iCalendar dates end with the year 9999: end the span by 9999-12-31, or use "
                "--format csv or json");
        // The time stamp of iCalendar events; the other forms have none.
        const int64_t stamp = f == exports::EventFormat::ics ? query::source_date_epoch() : 0;
        const std::vector<query::Anniversary> kept_dates = cli::anniversaries(ctx);
        // Built with the same span, options and script as the other events, then handed to
        // write_events beside `kinds`.
        const std::vector<exports::Event> kept =
            exports::anniversary_events(kept_dates, span.from, span.to, options, script);
        cli::Output out(ctx.output_path);
        exports::write_events(f, span.from, span.to, options, script, stamp, into(out), kinds,
                              ctx.both_scripts, kept);
        out.commit();
    });
}

}  // namespace

void add_export_commands(CLI::App& app, cli::CommandContext& ctx) {
    CLI::App* cmd = app.add_subcommand("export", "The calendar's days and observances as data");
    // Exactly one subcommand is needed: a bare `tsurphu export` is a usage error.
    cmd->require_subcommand(1);
    add_days_command(*cmd, ctx);
    add_events_command(*cmd, ctx);
    // The same events as a list for people, beside the exports.
    exports::add_observances_command(app, ctx);
}
