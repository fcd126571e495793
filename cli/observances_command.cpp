// SPDX-License-Identifier: MIT
// `tsurphu observances [YEAR | --from D --to D | --tibetan-year Y]`: the
// observances of a span one a line, in the order of their days, with the
// days to go for those ahead; without a span, the next twelve months.
// The events are those of `export events` (events.h).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cli/anniversaries_file.h"
#include "cli/command.h"
#include "export/event_rows.h"
#include "cli/span_options.h"
#include "formats/day_json.h"
#include "query/json.h"

namespace exports {

namespace {

using namespace std::chrono;

// "Sun  7 Feb 2027": the day of the month in two columns, so that the
// lines' texts begin in one column.
std::string day_column(sys_days d) {
    const year_month_day ymd{d};
    const unsigned n = static_cast<unsigned>(ymd.day());
    return std::string(formats::weekday_abbrev(weekday{d})) + (n < 10 ? "  " : " ") +
           std::to_string(n) + " " + std::string(formats::month_abbrev(ymd.month())) + " " +
           std::to_string(static_cast<int>(ymd.year()));
}

// The days from `today` to the event's first day; nullopt for an event
// begun before today.
std::optional<int32_t> days_to_go(const Event& e, sys_days today) {
    if (e.first() < today) return std::nullopt;
    return static_cast<int32_t>((e.first() - today).count());
}

std::string line(const Event& e, sys_days today) {
    std::string s = day_column(e.first()) + "  " + summary(e);
    if (e.days.size() > 1) {
        const year_month_day last{e.last()};
        s += ", until " + std::string(formats::weekday_abbrev(weekday{e.last()})) + " " +
             std::to_string(static_cast<unsigned>(last.day())) + " " +
             std::string(formats::month_abbrev(last.month()));
    }
    if (const std::optional<int32_t> n = days_to_go(e, today))
        s += *n == 0 ? "  (today)" : *n == 1 ? "  (tomorrow)" : "  (in " + std::to_string(*n) + " days)";
    return s + "\n";
}

// Today and the twelve months after it: to the day before the same date
// a year on (28 Feb for 29 Feb).
Span next_twelve_months(year_month_day today) {
    year_month_day end = today + years{1};
    if (!end.ok()) end = end.year() / end.month() / last;
    return {sys_days{today}, sys_days{end} - days{1}};
}

}  // namespace

void add_observances_command(CLI::App& app, cli::CommandContext& ctx) {
    CLI::App* cmd = app.add_subcommand(
        "observances",
        "List the observances one a line, with the days to go (default: the next twelve months)");
    auto args = std::make_shared<SpanArgs>();
    auto year = std::make_shared<std::string>();
    auto only = std::make_shared<std::string>();
    const CLI::Option* year_given =
        cmd->add_option("YEAR", *year, "Western year (the same as --year)")->type_name("");
    add_span_options(*cmd, *args);
    const CLI::Option* only_option =
        cmd->add_option("--only", *only,
                        "Only these observances, as export events takes them: losar, festivals, "
                        "practice, anniversaries, or practice days by lunar day")
            ->type_name("KINDS");
    cli::add_json_option(*cmd, ctx);
    cli::add_tradition_option(*cmd, ctx);
    cli::add_output_option(*cmd, ctx);
    cli::add_lang_option(*cmd, ctx);
    cli::add_anniversaries_option(*cmd, ctx);
    cmd->footer("Each observance ahead is followed by the days to go from today (in the local "
                "time zone); the JSON objects are the JSON events of 'export events', with "
                "days_to_go (null for one begun before today).");
    cmd->callback([&ctx, args, year, only, year_given, only_option] {
        const tsurphu::Script script = ctx.script();
        const tsurphu::Options options = ctx.options();
        const year_month_day now = query::today();
        SpanArgs span_args = *args;
        if (year_given->count() > 0) {
            if (!span_args.year.empty()) throw query::usage_error("give YEAR or --year, not both");
            span_args.year = *year;
        }
        const bool no_span = span_args.from.empty() && span_args.to.empty() &&
                             span_args.year.empty() && span_args.tibetan_year.empty();
        const Span span = no_span ? next_twelve_months(now) : span_of(span_args, options);
        const EventKinds kinds = only_option->count() == 0 ? EventKinds{} : kinds_of(*only);
        // The events' texts point into the list.
        const std::vector<query::Anniversary> kept_dates = cli::anniversaries(ctx);
        const std::vector<Event> kept =
            anniversary_events(kept_dates, span.from, span.to, options, script);
        const sys_days today{now};
        std::string text;
        auto list = nlohmann::ordered_json::array();
        for_each_event(
            span.from, span.to, options, kept,
            [&](const Event& e) {
                if (!kinds.keeps(e)) return;
                if (!ctx.json) {
                    text += line(e, today);
                    return;
                }
                nlohmann::ordered_json j = event_json(e);
                const std::optional<int32_t> n = days_to_go(e, today);
                j["days_to_go"] = n ? nlohmann::ordered_json(*n) : nlohmann::ordered_json();
                list.push_back(std::move(j));
            },
            script);
        cli::Output out(ctx.output_path);
        out << (ctx.json ? query::json_text(list) : text);
        out.commit();
    });
}

}  // namespace exports
