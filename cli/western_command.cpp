// SPDX-License-Identifier: MIT
// `tsurphu western YEAR MONTH DAY`: the civil day or days of a Tibetan
// lunar day.  A doubled month given without --intercalary or --delayed
// gives both of its lunar days of that number.
#include <memory>
#include <string>

#include "cli/anniversaries_file.h"
#include "cli/builtin.h"
#include "formats/day_json.h"
#include "formats/day_text.h"
#include "formats/labels.h"
#include "query/answers.h"
#include "query/day_observances.h"
#include "query/json.h"
#include "query/royal_year.h"

namespace cli {

namespace {

// Turns a Tibetan lunar date typed on the command line into civil days, printed as English text,
// Tibetan text or JSON. The parser stores the raw strings in a shared WesternArgs; the callback
// then checks them with parse_lunar_date, has tsurphu::civil_days_of find the matching lunar days
// and hands these to one of three formatters. The whole text exists before the Output is opened,
// so a rejected date creates no file.
struct WesternArgs {
    std::string year, month, day;
    bool intercalary = false, delayed = false, royal = false;
};

// What civil day `d` is kept for, a line each, as `date` writes them,
// the anniversaries of `list` among them.
std::string observes(const tsurphu::Day& d, tsurphu::Script script,
                     const std::vector<query::Anniversary>& list) {
    const std::chrono::sys_days day{d.western};
    tsurphu::Options options;
    options.tradition = d.tradition;
    std::string s;
    for (const formats::Observance& o :
         query::observances_of(d, query::kept_between(list, day, day, options)))
        s += "  " + formats::heading(formats::Label::observes, script) + " " +
             formats::summary(o, script) + "\n";
    return s;
}

// Each civil day's Tibetan date and western date ("Fire-male-Horse year
// 2026, month 1, lunar day 1: Wed 18 Feb 2026 (New Year)"); for an omitted
// lunar day the lunar date, that it is omitted, and the civil day within
// which it falls with the lunar day that day carries.  In Tibetan script,
// with `royal`, each line ends with the royal year the reader gave (the
// English lines keep the form scripts read).  In Tibetan script the
// headline of each day (with its weekday and ལོ་གསར) before the shad, and
// ཚེས་ཆད with the day's whole Tibetan date.  After each civil day, what it
// is kept for, a line each, as `date` writes them.
std::string western_text(const std::vector<tsurphu::LunarDay>& lunar_days, tsurphu::Script script,
                         bool royal, const std::vector<query::Anniversary>& list) {
    const bool english = script == tsurphu::Script::latin;
    const std::string colon = std::string(formats::colon(script)) + " ";
    const auto royal_year = [&](int32_t year) {
        if (!royal || english) return std::string();
        return " (" + std::string(formats::label(formats::Label::royal_year, script)) + " " +
               tsurphu::digits(tsurphu::royal_year(year), script) + ")";
    };
    std::string s;
    for (const tsurphu::LunarDay& l : lunar_days) {
        if (l.omitted) {
            const tsurphu::Day& d = l.days.front();
            s += formats::lunar_date_text(l.date, script);
            if (english) {
                s += ": omitted; it falls within " + formats::western_text(d) + ", which carries ";
                s += "lunar day " + std::to_string(d.lunar_day);
                if (d.month != l.date.month || d.month_kind != l.date.kind)
                    s += " of month " + std::to_string(d.month);
                s += d.losar ? " (New Year)" : "";
            } else {
                s += " " + std::string(formats::label(formats::Label::omitted, script)) + colon +
                     formats::western_text(d) + " (" + formats::tibetan_headline(d, script) + ")";
            }
            s += royal_year(l.date.year) + "\n";
            s += observes(d, script, list);
            continue;
        }
        for (const tsurphu::Day& d : l.days) {
            s += english ? formats::tibetan_text(d, script) + colon + formats::western_text(d) +
                               (d.losar ? " (New Year)" : "")
                         : formats::tibetan_headline(d, script) + colon + formats::western_text(d);
            s += royal_year(l.date.year) + "\n";
            s += observes(d, script, list);
        }
    }
    return s;
}

}  // namespace

void add_western_command(CLI::App& app, CommandContext& ctx) {
    auto args = std::make_shared<WesternArgs>();
    CLI::App* cmd = app.add_subcommand("western", "Show the civil day or days of a Tibetan lunar day");
    cmd->add_option("YEAR", args->year, "Tibetan year (1853 to 9999), or with --royal a royal year")
        ->required()
        ->type_name("");
    cmd->add_option("MONTH", args->month, "Tibetan month (1 to 12)")->required()->type_name("");
    cmd->add_option("DAY", args->day, "Lunar day (1 to 30)")->required()->type_name("");
    CLI::Option* intercalary = cmd->add_flag(
        "--intercalary", args->intercalary, "Of a doubled month, the first (intercalary) half");
    cmd->add_flag("--delayed", args->delayed, "Of a doubled month, the second (delayed) half")
        ->excludes(intercalary);
    cmd->add_flag("--royal", args->royal,
                  "YEAR is a royal year, the Tibetan year + 127 (2153 is 2026)");
    add_json_option(*cmd, ctx);
    add_tradition_option(*cmd, ctx);
    add_output_option(*cmd, ctx);
    add_lang_option(*cmd, ctx);
    add_anniversaries_option(*cmd, ctx);
    cmd->callback([&ctx, args] {
        const tsurphu::Script script = ctx.script();
        // A royal year is read as such, then as the Tibetan year it names.
        const std::string year =
            args->royal ? std::to_string(query::parse_year_count(args->year, true)) : args->year;
        const tsurphu::LunarDate date =
            query::parse_lunar_date(year, args->month, args->day,
                             args->intercalary ? tsurphu::MonthKind::intercalary
                             : args->delayed   ? tsurphu::MonthKind::delayed
                                               : tsurphu::MonthKind::normal);
        const tsurphu::Options o = ctx.options();
        std::string text;
        try {
            const std::vector<query::Anniversary> kept_dates = anniversaries(ctx);
            text = ctx.json ? query::json_text(query::western_json(date, o, kept_dates))
                            : western_text(tsurphu::civil_days_of(date, o), script, args->royal,
                                           kept_dates);
        } catch (const tsurphu::date_error& e) {
            throw query::usage_error(e.what() + (args->royal ? std::string() : query::royal_hint(date.year)));
        }
        Output out(ctx.output_path);
        out << text;
        out.commit();
        if (!args->royal) query::note_royal_year(date.year);
    });
}

}  // namespace cli
