// SPDX-License-Identifier: MIT
// `tsurphu date [YYYY-MM-DD]`: the Tibetan date of a civil day, today's by
// default (in the local time zone).
#include <memory>
#include <string>

#include "cli/answers.h"
#include "cli/builtin.h"
#include "cli/day_words.h"
#include "cli/display_width.h"
#include "cli/json.h"
#include "formats/day_json.h"
#include "formats/day_text.h"
#include "formats/labels.h"

namespace cli {

namespace {

// An indented line: the heading ("label:", or the label and the shad)
// padded to `column` terminal columns, then the text.
std::string detail_line(std::string head, size_t column, const std::string& text) {
    const size_t width = display_width(head);
    if (width < column) head.append(column - width, ' ');
    return "  " + head + text + "\n";
}

// The headline, then the day's particulars, one indented line each.
std::string date_text(const tsurphu::Day& day, tsurphu::Script script) {
    std::string s = formats::headline(day, script) + "\n";
    s += detail_line(formats::heading(formats::Label::cycle, script), 10,
                     formats::cycle_text(day.tibetan_year, script));
    for (const formats::Detail& d : formats::details(day, script))
        s += detail_line(formats::heading(d.label, script), 10, d.text);
    return s;
}

// The day in both traditions, one line each, and whether they agree.
std::string compare_text(const tsurphu::Day& tsurphu_day, const tsurphu::Day& phugpa_day,
                         tsurphu::Script script) {
    using formats::Label;
    const auto line = [script](Label l, const tsurphu::Day& d) {
        return detail_line(formats::heading(l, script), 9, formats::tibetan_headline(d, script));
    };
    std::string s = formats::western_text(tsurphu_day) + "\n";
    s += line(Label::tsurphu, tsurphu_day);
    s += line(Label::phugpa, phugpa_day);
    s += "  " +
         std::string(formats::label(
             formats::same_tibetan_date(tsurphu_day, phugpa_day) ? Label::same : Label::different,
             script)) +
         std::string(formats::clause_end(script)) + "\n";
    return s;
}

nlohmann::ordered_json compare_json(const tsurphu::Day& tsurphu_day,
                                    const tsurphu::Day& phugpa_day) {
    nlohmann::ordered_json j;
    j["western"] = formats::iso_date(tsurphu_day.western);
    j["same"] = formats::same_tibetan_date(tsurphu_day, phugpa_day);
    j["tsurphu"] = formats::day_json(tsurphu_day);
    j["phugpa"] = formats::day_json(phugpa_day);
    return j;
}

}  // namespace

nlohmann::ordered_json date_json(std::chrono::year_month_day date, const tsurphu::Options& o) {
    return formats::day_json(tsurphu::day_of(date, o));
}

void add_date_command(CLI::App& app, CommandContext& ctx) {
    auto date = std::make_shared<std::string>();
    CLI::App* cmd =
        app.add_subcommand("date", "Show the Tibetan date of a civil day (default: today)");
    // Given at all, even empty ("$DATE" of an unset variable), it is read
    // as a date: only its absence means today.
    const CLI::Option* given =
        cmd->add_option("DATE", *date,
                        "Western date, or today, tomorrow, yesterday, +N or -N days (default: "
                        "today in the local time zone)")
            ->type_name("YYYY-MM-DD");
    add_json_option(*cmd, ctx);
    add_tradition_option(*cmd, ctx);
    add_output_option(*cmd, ctx);
    add_lang_option(*cmd, ctx);
    auto compare = std::make_shared<bool>(false);
    cmd->add_flag("--compare", *compare,
                  "Show the day in both traditions and whether they name it alike");
    cmd->callback([&ctx, date, compare, given] {
        const tsurphu::Script script = ctx.script();
        const std::chrono::year_month_day when =
            given->count() == 0 ? today() : parse_day(*date, today());
        if (*compare) {
            tsurphu::Options o = ctx.options();
            o.tradition = tsurphu::Tradition::tsurphu;
            const tsurphu::Day t = tsurphu::day_of(when, o);
            o.tradition = tsurphu::Tradition::phugpa;
            const tsurphu::Day p = tsurphu::day_of(when, o);
            Output out(ctx.output_path);
            out << (ctx.json ? json_text(compare_json(t, p)) : compare_text(t, p, script));
            out.commit();
            return;
        }
        if (ctx.json) {
            const std::string text = json_text(date_json(when, ctx.options()));
            Output out(ctx.output_path);
            out << text;
            out.commit();
            return;
        }
        const tsurphu::Day day = tsurphu::day_of(when, ctx.options());
        Output out(ctx.output_path);
        out << date_text(day, script);
        out.commit();
    });
}

}  // namespace cli
