// SPDX-License-Identifier: MIT
#include "cli/span_options.h"

#include <algorithm>

#include "query/dates.h"
#include "query/day_words.h"
#include "query/errors.h"

namespace exports {

using namespace std::chrono;

// The options write into the strings of args, so args must outlive the parsing of the command
// line.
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

Span span_of(const SpanArgs& args, const tsurphu::Options& options) {
    // Either date alone counts as a span by dates, so that a lone --from gets its own message
    // below.
    const bool dates = !args.from.empty() || !args.to.empty();
    // The dates count as one span together: --from with --to makes 1, --from with --year makes 2
    // and is refused. An option given an empty value counts as absent.
    const int given = int{dates} + int{!args.year.empty()} + int{!args.tibetan_year.empty()};
    if (given == 0)
        throw query::usage_error(
            "no span given: use --from DATE --to DATE, --year YEAR or --tibetan-year YEAR");
    if (given > 1)
        throw query::usage_error("give one span only: --from and --to, --year or --tibetan-year");

    const sys_days first = tsurphu::first_day(options.tradition);
    const sys_days last = tsurphu::last_day(options.tradition);
    if (dates) {
        if (args.from.empty() || args.to.empty())
            throw query::usage_error("--from and --to go together");
        // Taken once for both dates, so that relative ones such as +N start from the same day even
        // if midnight passes between the two.
        const std::chrono::year_month_day now = query::today();
        const Span s{sys_days{query::parse_day(args.from, now)},
                     sys_days{query::parse_day(args.to, now)}};
        // Equal dates are allowed and give a span of one day. These dates are not cut to the
        // calendar's range here, as the years below are.
        if (s.to < s.from)
            throw query::usage_error("--to " + args.to + " comes before --from " + args.from);
        return s;
    }
    if (!args.year.empty()) {
        // The part of the western year that the calendar covers.
        const int32_t y = query::parse_number(args.year, "western year",
                                            static_cast<int>(year_month_day{first}.year()),
                                            static_cast<int>(year_month_day{last}.year()));
        // For a calendar that begins on 9 Feb 1853, the year 1853 gives 9 February to 31 December.
        return {std::max(sys_days{year{y} / January / 1}, first),
                std::min(sys_days{year{y} / December / 31}, last)};
    }
    // From the New Year day to the day before the next.
    const int32_t y = query::parse_tibetan_year(args.tibetan_year);
    const sys_days begins = sys_days{tsurphu::new_year(y, options).western};
    // The last Tibetan year has no following New Year to ask for, so it runs to the calendar's
    // last day.
    const sys_days ends = y < tsurphu::last_year
                              ? sys_days{tsurphu::new_year(y + 1, options).western} - days{1}
                              : last;
    return {std::max(begins, first), ends};
}

}  // namespace exports
