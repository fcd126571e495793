// SPDX-License-Identifier: MIT
// `tsurphu losar [FROM [TO]]`: the observed New Year of each Tibetan year
// of a range; by default the next one, on or after today, and how many
// days away it is.  --compare gives both traditions' New Years.
#include <memory>
#include <optional>
#include <string>

#include "cli/builtin.h"
#include "formats/day_json.h"
#include "formats/day_text.h"
#include "formats/labels.h"
#include "query/answers.h"
#include "query/json.h"
#include "query/next_new_year.h"
#include "query/royal_year.h"

namespace cli {

namespace {

struct LosarArgs {
    std::string from, to;
    bool royal = false;
};

// "Fire-male-Horse year 2026 (year 40 of rab byung 17, royal year 2153): Wed
// 18 Feb 2026", and for a New Year kept on the day within which lunar day 1
// falls " (lunar day 1 omitted; kept on <that day's Tibetan date>)".  In
// Tibetan script the year's name and number, the cycle, the shad, the
// western date, and ཚེས་༡ ཚེས་ཆད with the day's Tibetan date.
std::string losar_line(const query::NewYear& n, tsurphu::Script script) {
    using formats::Label;
    const bool english = script == tsurphu::Script::latin;
    std::string s = std::string(tsurphu::year_name(n.year, script)) + (english ? " year " : " ") +
                    tsurphu::digits(n.year, script) + " (" +
                    formats::cycle_text(n.year, script) + ")" + std::string(formats::colon(script)) + " " +
                    formats::western_text(n.day);
    if (n.day.tibetan_year != n.year) {
        const std::string kept = formats::tibetan_text(n.day, script);
        s += english ? " (lunar day 1 omitted; kept on " + kept + ")"
                     : " (" + std::string(tsurphu::lunar_day_name(1, script)) + " " +
                           std::string(formats::label(Label::omitted, script)) +
                           std::string(formats::separator(script)) + kept +
                           ")";
    }
    return s;
}

// "Iron-male-Dog year 2030: tsurphu Sun 3 Feb 2030, phugpa Tue 5 Mar 2030
// (30 days later)", or "both Sun 3 Feb 2030" when they agree.  In Tibetan
// script the year's name and number and the shad, each tradition's name
// and western date and how many days after (རྗེས) or before (སྔོན), and
// lugs gnyis mthun when they agree.
std::string compare_line(const query::NewYear& t, const query::NewYear& p, tsurphu::Script script) {
    using formats::Label;
    const bool english = script == tsurphu::Script::latin;
    std::string s = std::string(tsurphu::year_name(t.year, script)) + (english ? " year " : " ") +
                    tsurphu::digits(t.year, script) + std::string(formats::colon(script)) + " ";
    const int64_t apart =
        (std::chrono::sys_days{p.day.western} - std::chrono::sys_days{t.day.western}).count();
    if (apart == 0)
        return s + (english ? "both " + formats::western_text(t.day)
                            : std::string(formats::label(Label::same, script)) +
                                  std::string(formats::separator(script)) +
                                  formats::western_text(t.day)) +
               "\n";
    s += std::string(formats::label(Label::tsurphu, script)) + " " + formats::western_text(t.day) +
         std::string(formats::separator(script)) + std::string(formats::label(Label::phugpa, script)) + " " +
         formats::western_text(p.day);
    const int64_t n = apart < 0 ? -apart : apart;
    if (english) {
        s += " (" + std::to_string(n) + (n == 1 ? " day " : " days ") +
             (apart > 0 ? "later" : "earlier") + ")";
    } else {
        // ཞག་༣༠་རྗེས, 30 days after; ཞག་༣༠་སྔོན, before.
        const std::string tsheg = "\u0F0B";
        s += " (" + std::string(formats::label(Label::days_ahead, script)) + tsheg +
             tsurphu::digits(n, script) + tsheg +
             std::string(formats::label(apart > 0 ? Label::days_ahead_end : Label::days_before_end,
                                        script)) +
             ")";
    }
    return s + "\n";
}

}  // namespace

void add_losar_command(CLI::App& app, CommandContext& ctx) {
    auto args = std::make_shared<LosarArgs>();
    CLI::App* cmd = app.add_subcommand(
        "losar", "Show the observed New Year of Tibetan years FROM to TO (default: the next one)");
    cmd->footer(
        "The observed New Year, Tsurphu: the civil day within which lunar day 1 of month 1 "
        "falls; when that lunar day is omitted (281 of the 8,147 years), the last civil day of "
        "the old year, named its lunar day 30, and the New Year of years.dat (new-years, menu "
        "item 5) is the day after it. Phugpa: the first civil day of month 1. 'tsurphu help "
        "terms' explains the words of the calendar.");
    // A year given empty is read, and refused, as any other text.
    const CLI::Option* from_given =
        cmd->add_option("FROM", args->from,
                        "First Tibetan year (1853 to 9999; default: the next New Year, on or "
                        "after today)")
            ->type_name("YEAR");
    const CLI::Option* to_given =
        cmd->add_option("TO", args->to, "Last Tibetan year, inclusive (default: FROM)")
            ->type_name("YEAR");
    add_json_option(*cmd, ctx);
    add_tradition_option(*cmd, ctx);
    cmd->add_flag("--royal", args->royal,
                  "FROM and TO are royal years, the Tibetan year + 127 (2153 is 2026)");
    add_output_option(*cmd, ctx);
    add_lang_option(*cmd, ctx);
    auto compare = std::make_shared<bool>(false);
    cmd->add_flag("--compare", *compare,
                  "Show each year's observed New Year in both traditions (tsurphu and phugpa)");
    cmd->callback([&ctx, args, compare, from_given, to_given] {
        const tsurphu::Script script = ctx.script();
        tsurphu::Options o = ctx.options();
        if (*compare) o.tradition = tsurphu::Tradition::tsurphu;
        const auto text_of = [](const CLI::Option* given, const std::string& text) {
            return given->count() == 0 ? std::nullopt : std::optional<std::string_view>(text);
        };
        const query::YearSpan years = query::losar_years(text_of(from_given, args->from),
                                           text_of(to_given, args->to), o, args->royal);
        Output out(ctx.output_path);
        if (*compare) {
            tsurphu::Options p = o;
            p.tradition = tsurphu::Tradition::phugpa;
            if (ctx.json) {
                auto list = nlohmann::ordered_json::array();
                for (int32_t y = years.from; y <= years.to; ++y)
                    list.push_back(query::compare_json(query::new_year_of(y, o), query::new_year_of(y, p)));
                out << query::json_text(list);
            } else {
                for (int32_t y = years.from; y <= years.to; ++y)
                    out << compare_line(query::new_year_of(y, o), query::new_year_of(y, p), script);
            }
        } else if (ctx.json) {
            out << query::json_text(query::losar_json(years, o));
        } else if (from_given->count() == 0) {
            // The next New Year, and how far away it is.
            const query::NewYear next = query::new_year_of(years.from, o);
            out << losar_line(next, script) + std::string(formats::separator(script)) +
                       formats::days_away((std::chrono::sys_days{next.day.western} -
                                           std::chrono::sys_days{query::today()})
                                              .count(),
                                          script) +
                       "\n";
        } else {
            for (int32_t y = years.from; y <= years.to; ++y)
                out << losar_line(query::new_year_of(y, o), script) << "\n";
        }
        out.commit();
        // One year asked, not a range.
        if (!args->royal && from_given->count() > 0 && to_given->count() == 0)
            query::note_royal_year(years.from);
    });
}

}  // namespace cli
