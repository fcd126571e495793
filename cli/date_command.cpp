// SPDX-License-Identifier: MIT
// `tsurphu date [YYYY-MM-DD]`: the Tibetan date of a civil day, today's by
// default (in the local time zone).
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "cli/anniversaries_file.h"
#include "cli/builtin.h"
#include "cli/display_width.h"
#include "formats/day_json.h"
#include "formats/day_text.h"
#include "formats/labels.h"
#include "query/answers.h"
#include "query/day_observances.h"
#include "query/day_words.h"
#include "query/json.h"

namespace cli {

namespace {

// The words of a date, one text: several only with a month's name among
// them ("feb 7 2027"); two dates are one too many.
std::string joined(const std::vector<std::string>& words) {
    const auto has_letter = [](const std::string& w) {
        return std::any_of(w.begin(), w.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    };
    if (words.size() > 1 && std::none_of(words.begin(), words.end(), has_letter)) {
        std::string rest;
        for (size_t i = 1; i < words.size(); ++i) rest += (i > 1 ? " " : "") + words[i];
        throw query::usage_error(std::string(words.size() > 2 ? "The following arguments were not expected: "
                                                        : "The following argument was not expected: ") +
                          rest);
    }
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
    return s;
}

// An indented line: the heading ("label:", or the label and the shad)
// padded to `column` terminal columns, then the text.
std::string detail_line(std::string head, size_t column, const std::string& text) {
    const size_t width = display_width(head);
    if (width < column) head.append(column - width, ' ');
    return "  " + head + text + "\n";
}

// The headline, then the day's particulars and what it is kept for, one
// indented line each.
std::string date_text(const tsurphu::Day& day, const std::vector<formats::Observance>& observed,
                      tsurphu::Script script) {
    std::string s = formats::headline(day, script) + "\n";
    s += detail_line(formats::heading(formats::Label::cycle, script), 10,
                     formats::cycle_text(day.tibetan_year, script));
    for (const formats::Detail& d : formats::details(day, script))
        s += detail_line(formats::heading(d.label, script), 10, d.text);
    for (const formats::Observance& o : observed)
        s += detail_line(formats::heading(formats::Label::observes, script), 10,
                         formats::summary(o, script));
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

}  // namespace

void add_date_command(CLI::App& app, CommandContext& ctx) {
    // One word, or the words of a date such as "feb 7 2027".
    auto date = std::make_shared<std::vector<std::string>>();
    CLI::App* cmd =
        app.add_subcommand("date", "Show the Tibetan date of a civil day (default: today)");
    // Given at all, even empty ("$DATE" of an unset variable), it is read
    // as a date: only its absence means today.
    const CLI::Option* given =
        cmd->add_option("DATE", *date,
                        "Western date (2027-02-07, 2027-2-7, 20270207, feb 7, 7 feb 2027), or "
                        "today, tomorrow, yesterday, +N or -N days (default: today in the local "
                        "time zone)")
            ->type_name("YYYY-MM-DD");
    add_json_option(*cmd, ctx);
    add_tradition_option(*cmd, ctx);
    add_output_option(*cmd, ctx);
    add_lang_option(*cmd, ctx);
    add_anniversaries_option(*cmd, ctx);
    auto compare = std::make_shared<bool>(false);
    cmd->add_flag("--compare", *compare,
                  "Show the day in both traditions and whether they name it alike");
    auto short_form = std::make_shared<bool>(false);
    cmd->add_flag("--short", *short_form,
                  "One line: the western date, month/lunar day and what the day is kept for");
    cmd->callback([&ctx, date, compare, short_form, given] {
        const tsurphu::Script script = ctx.script();
        const std::chrono::year_month_day when =
            given->count() == 0 ? query::today() : query::parse_day(joined(*date), query::today());
        if (*compare) {
            tsurphu::Options o = ctx.options();
            o.tradition = tsurphu::Tradition::tsurphu;
            const tsurphu::Day t = tsurphu::day_of(when, o);
            o.tradition = tsurphu::Tradition::phugpa;
            const tsurphu::Day p = tsurphu::day_of(when, o);
            Output out(ctx.output_path);
            out << (ctx.json ? query::json_text(query::compare_json(t, p)) : compare_text(t, p, script));
            out.commit();
            return;
        }
        const std::vector<query::Anniversary> kept_dates = anniversaries(ctx);
        if (ctx.json) {
            const std::string text = query::json_text(query::date_json(when, ctx.options(), kept_dates));
            Output out(ctx.output_path);
            out << text;
            out.commit();
            return;
        }
        const tsurphu::Day day = tsurphu::day_of(when, ctx.options());
        const std::chrono::sys_days d{when};
        const std::vector<formats::Observance> observed =
            query::observances_of(day, query::kept_between(kept_dates, d, d, ctx.options()));
        Output out(ctx.output_path);
        out << (*short_form ? query::short_line(day, observed, script) + "\n"
                            : date_text(day, observed, script));
        out.commit();
    });
}

}  // namespace cli
