// SPDX-License-Identifier: MIT
// `tsurphu export days` and `tsurphu export events`: the civil days of a
// span for calendar makers' own tools, and its observances for the
// calendars on people's phones.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/day_words.h"
#include "export/ics.h"
#include "export/writers.h"

namespace {

using namespace std::chrono;

// The span as the command line gives it: --from and --to, --year or
// --tibetan-year.
struct SpanArgs {
    // An empty string stands for an option that was not given; span_of counts the forms by it.
    std::string from, to, year, tibetan_year;
};

// Both days belong to the span.
struct Span {
    sys_days from, to;
};

// The options write into args when the command line is parsed, after this function has returned,
// so args must live until then.
void add_span_options(CLI::App& cmd, SpanArgs& args) {
    cmd.add_option("--from", args.from,
                   "First civil day of the span, YYYY-MM-DD (or today, +N, ...)")
        ->type_name("DATE");
    cmd.add_option("--to", args.to, "Last civil day of the span (included), YYYY-MM-DD")
        ->type_name("DATE");
    cmd.add_option("--year", args.year, "The span: a western year")->type_name("YEAR");
    cmd.add_option("--tibetan-year", args.tibetan_year,
                   "The span: a Tibetan year, from its observed New Year to the day before the next")
        ->type_name("YEAR");
}

// Takes exactly one of the three forms. The two year forms are cut to the days the tradition
// covers, while explicit dates are checked for their order and otherwise passed on as parsed.
Span span_of(const SpanArgs& args, const tsurphu::Options& options) {
    const bool dates = !args.from.empty() || !args.to.empty();
    // --from and --to count as one form even when one of them is missing, so a lone --from gets
    // past this count and meets the message of its own below.
    const int given = int{dates} + int{!args.year.empty()} + int{!args.tibetan_year.empty()};
    if (given == 0)
        throw cli::usage_error(
            "no span given: use --from DATE --to DATE, --year YEAR or --tibetan-year YEAR");
    if (given > 1)
        throw cli::usage_error("give one span only: --from and --to, --year or --tibetan-year");

    const sys_days first = tsurphu::first_day(options.tradition);
    const sys_days last = tsurphu::last_day(options.tradition);
    if (dates) {
        if (args.from.empty() || args.to.empty())
            throw cli::usage_error("--from and --to go together");
        // Both ends are read against the same today, so a run across midnight cannot take its
        // relative dates from two different days.
        const std::chrono::year_month_day now = cli::today();
        const Span s{sys_days{cli::parse_day(args.from, now)},
                     sys_days{cli::parse_day(args.to, now)}};
        // Equal dates pass and give a span of one day.
        if (s.to < s.from)
            throw cli::usage_error("--to " + args.to + " comes before --from " + args.from);
        return s;
    }
    if (!args.year.empty()) {
        // The part of the western year that the calendar covers.
        const int32_t y = cli::parse_number(args.year, "western year",
                                            static_cast<int>(year_month_day{first}.year()),
                                            static_cast<int>(year_month_day{last}.year()));
        // The limits given to parse_number admit the first and last years even where the calendar
        // covers only part of them. If it began on 5 March, that year's span would run from 5
        // March, not 1 January.
        return {std::max(sys_days{year{y} / January / 1}, first),
                std::min(sys_days{year{y} / December / 31}, last)};
    }
    // From the New Year day to the day before the next.
    const int32_t y = cli::parse_tibetan_year(args.tibetan_year);
    const sys_days begins = sys_days{tsurphu::new_year(y, options).western};
    // The last year has no following New Year to count back from, so it runs to the last day of
    // the calendar.
    const sys_days ends = y < tsurphu::last_year
                              ? sys_days{tsurphu::new_year(y + 1, options).western} - days{1}
                              : last;
    // A New Year day that falls before the tradition's first day is moved up to it.
    return {std::max(begins, first), ends};
}

// The practice days --only takes by number.
constexpr int32_t practice_days[] = {8, 10, 15, 25, 29, 30};

// --only KINDS: a comma list of losar, festivals, practice and the lunar
// days of practice days.
exports::EventKinds kinds_of(std::string_view text) {
    exports::EventKinds kinds;
    // These switches start off and each item turns its own on, so neither the order of the items
    // nor a repeated one matters.
    kinds.losar = kinds.festivals = false;
    kinds.practice.fill(false);
    // Each round takes the text up to the next comma. An empty text, a doubled comma or a trailing
    // one gives an empty item, which ends in the error below: "8," is read as 8 and then as
    // nothing.
    for (;;) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item == "losar") {
            kinds.losar = true;
        } else if (item == "festivals") {
            kinds.festivals = true;
        } else if (item == "practice") {
            for (const int32_t d : practice_days) kinds.practice[static_cast<size_t>(d)] = true;
        } else if (!item.empty() &&
                   item.find_first_not_of("0123456789") == std::string_view::npos &&
                   std::find(std::begin(practice_days), std::end(practice_days),
                             cli::parse_number(item, "practice day", 1, 30)) !=
                       std::end(practice_days)) {
            // The array is indexed by the lunar day itself. A number such as 9 lies within 1 to 30
            // but is not in practice_days, so it does not get here and is reported as an unknown
            // kind.
            kinds.practice[static_cast<size_t>(cli::parse_number(item, "practice day", 1, 30))] =
                true;
        } else {
            throw cli::usage_error("--only: unknown kind '" + std::string(item) +
                                   "' (use losar, festivals, practice, or the practice days 8, "
                                   "10, 15, 25, 29, 30, separated by commas)");
        }
        // The last item has no comma after it. Without this exit, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would not end.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return kinds;
}

// The bytes of an export into the command's output.
exports::ByteSink into(cli::Output& out) {
    // The sink holds out by reference, so it must not be used after the Output is gone.
    return [&out](std::string_view bytes) { out.write(bytes); };
}

void add_days_command(CLI::App& parent, cli::CommandContext& ctx) {
    CLI::App* cmd = parent.add_subcommand(
        "days", "One row per civil day: CSV with a header row, or JSON lines");
    // The callback runs after this function has returned. Its copies of the shared pointers keep
    // alive the strings that the options write into.
    auto args = std::make_shared<SpanArgs>();
    auto format = std::make_shared<std::string>("csv");
    add_span_options(*cmd, *args);
    cmd->add_option("--format", *format, "csv (the default) or jsonl")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"csv", "jsonl"}));
    cli::add_tradition_option(*cmd, ctx);
    cli::add_output_option(*cmd, ctx);
    cli::add_lang_option(*cmd, ctx);
    cmd->callback([&ctx, args, format] {
        const tsurphu::Script script = ctx.script();
        const tsurphu::Options options = ctx.options();
        const Span span = span_of(*args, options);
        // Made after the span is settled, so a usage error in the dates is thrown before the
        // output path is used.
        cli::Output out(ctx.output_path);
        exports::write_days(
            *format == "jsonl" ? exports::DayFormat::jsonl : exports::DayFormat::csv, span.from,
            span.to, options, script, into(out));
        // Reached only when write_days has returned; an exception on the way skips it.
        out.commit();
    });
}

void add_events_command(CLI::App& parent, cli::CommandContext& ctx) {
    CLI::App* cmd = parent.add_subcommand(
        "events", "The New Year, the festivals and the monthly practice days as events");
    auto args = std::make_shared<SpanArgs>();
    auto format = std::make_shared<std::string>("ics");
    auto only = std::make_shared<std::string>();
    add_span_options(*cmd, *args);
    // Kept for the callback, which needs to know whether the option was given and not just its
    // text.
    CLI::Option* only_option =
        cmd->add_option(
               "--only", *only,
               "Only these observances, a comma list of: losar, festivals, practice (every "
               "monthly practice day), or practice days by lunar day: 8, 10, 15, 25, 29, 30")
            ->type_name("KINDS");
    cmd->add_option("--format", *format, "ics (iCalendar, the default), csv or json")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"ics", "csv", "json"}));
    cli::add_tradition_option(*cmd, ctx);
    cli::add_output_option(*cmd, ctx);
    cli::add_lang_option(*cmd, ctx, true);
    cmd->footer(
        "The iCalendar time stamps are those of SOURCE_DATE_EPOCH when it is set, else the "
        "time of the run.");
    cmd->callback([&ctx, args, format, only, only_option] {
        const tsurphu::Script script = ctx.script();
        const tsurphu::Options options = ctx.options();
        const Span span = span_of(*args, options);
        // An absent --only takes the default kinds. One given with an empty text goes to kinds_of,
        // which rejects the empty item.
        const exports::EventKinds kinds =
            only_option->count() == 0 ? exports::EventKinds{} : kinds_of(*only);
        // The check on --format has let only three names through, so what is neither csv nor json
        // is ics.
        const exports::EventFormat f = *format == "csv"    ? exports::EventFormat::csv
                                       : *format == "json" ? exports::EventFormat::json
                                                           : exports::EventFormat::ics;
        // Tested before the output is made, so a span that is too long fails at once and not part
        // of the way through the events.
        if (f == exports::EventFormat::ics && span.to > sys_days{exports::last_ics_date})
            throw cli::usage_error(
                "iCalendar dates end with the year 9999: end the span by 9999-12-31, or use "
                "--format csv or json");
        // The time stamp of iCalendar events; the other forms have none.
        const int64_t stamp = f == exports::EventFormat::ics ? cli::source_date_epoch() : 0;
        cli::Output out(ctx.output_path);
        exports::write_events(f, span.from, span.to, options, script, stamp, into(out), kinds,
                              ctx.both_scripts);
        out.commit();
    });
}

}  // namespace

void add_export_commands(CLI::App& app, cli::CommandContext& ctx) {
    CLI::App* cmd = app.add_subcommand("export", "The calendar's days and observances as data");
    // Exactly one subcommand must follow, so a bare export is a usage error.
    cmd->require_subcommand(1);
    add_days_command(*cmd, ctx);
    add_events_command(*cmd, ctx);
}
