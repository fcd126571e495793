// `tsurphu losar [FROM [TO]]`: the New Year day of each Tibetan year of a
// range, the current year's by default.
#include <memory>
#include <string>

#include "cli/answers.h"
#include "cli/builtin.h"
#include "cli/json.h"
#include "formats/day_json.h"
#include "formats/day_text.h"

namespace cli {

namespace {

struct LosarArgs {
    std::string from, to;
};

struct NewYear {
    int32_t year;
    std::string_view year_name;  // of `year`, which `day` need not carry
    tsurphu::Day day;
};

// The New Year of year y.  When its lunar day 1 is omitted, the day is
// named 30 of the year before; the next civil day is in year y.
NewYear new_year_of(int32_t y, const tsurphu::Options& o) {
    return {y, tsurphu::year_name(y), tsurphu::new_year(y, o)};
}

// In Tibetan script: the year's name and number, the western date, and
// for a New Year kept on the day within which lunar day 1 falls, ཚེས་༡ ཚེས་ཆད
// and that day's Tibetan date.
std::string losar_line_bo(const NewYear& n) {
    using tsurphu::Script;
    std::string s = std::string(tsurphu::year_name(n.year, Script::tibetan)) + " " +
                    tsurphu::digits(n.year, Script::tibetan) + ": " + formats::western_text(n.day);
    if (n.day.tibetan_year != n.year)
        s += " (" + std::string(tsurphu::lunar_day_name(1, Script::tibetan)) + " " +
             std::string(tsurphu::omitted_day_word(Script::tibetan)) + "; " +
             formats::tibetan_headline(n.day, Script::tibetan) + ")";
    return s + "\n";
}

std::string losar_line(const NewYear& n) {
    std::string s = std::string(n.year_name) + " year " + std::to_string(n.year) + ": " +
                    formats::western_text(n.day);
    if (n.day.tibetan_year != n.year)
        s += " (lunar day 1 omitted; kept on " + formats::tibetan_text(n.day) + ")";
    return s + "\n";
}

nlohmann::ordered_json new_year_json(const NewYear& n) {
    nlohmann::ordered_json j;
    j["year"] = n.year;
    j["year_name"] = std::string(n.year_name);
    j["day"] = formats::day_json(n.day);
    return j;
}

}  // namespace

YearSpan losar_years(std::optional<std::string_view> from_text,
                     std::optional<std::string_view> to_text, const tsurphu::Options& o) {
    const int32_t from =
        from_text ? parse_tibetan_year(*from_text) : tsurphu::day_of(today(), o).tibetan_year;
    const int32_t to = to_text ? parse_tibetan_year(*to_text) : from;
    if (to < from)
        throw usage_error("the last year " + std::to_string(to) + " comes before the first, " +
                          std::to_string(from));
    return {from, to};
}

nlohmann::ordered_json losar_json(YearSpan years, const tsurphu::Options& o) {
    auto list = nlohmann::ordered_json::array();
    for (int32_t y = years.from; y <= years.to; ++y) list.push_back(new_year_json(new_year_of(y, o)));
    return list;
}

void add_losar_command(CLI::App& app, CommandContext& ctx) {
    auto args = std::make_shared<LosarArgs>();
    CLI::App* cmd = app.add_subcommand(
        "losar", "Show the New Year day of Tibetan years FROM to TO (default: this year)");
    // A year given empty is read, and refused, as any other text.
    const CLI::Option* from_given =
        cmd->add_option("FROM", args->from, "First Tibetan year (1853 to 9999)")->type_name("YEAR");
    const CLI::Option* to_given =
        cmd->add_option("TO", args->to, "Last Tibetan year, inclusive (default: FROM)")
            ->type_name("YEAR");
    add_json_option(*cmd, ctx);
    add_tradition_option(*cmd, ctx);
    add_output_option(*cmd, ctx);
    add_lang_option(*cmd, ctx);
    cmd->callback([&ctx, args, from_given, to_given] {
        const tsurphu::Script script = ctx.script();
        const tsurphu::Options o = ctx.options();
        const YearSpan years =
            losar_years(from_given->count() == 0 ? std::nullopt : std::optional<std::string_view>(args->from),
                        to_given->count() == 0 ? std::nullopt : std::optional<std::string_view>(args->to), o);
        Output out(ctx.output_path);
        if (ctx.json) {
            out << json_text(losar_json(years, o));
        } else {
            for (int32_t y = years.from; y <= years.to; ++y)
                out << (script == tsurphu::Script::tibetan ? losar_line_bo(new_year_of(y, o))
                                                           : losar_line(new_year_of(y, o)));
        }
        out.commit();
    });
}

}  // namespace cli
