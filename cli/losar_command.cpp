// `tsurphu losar [FROM [TO]]`: the New Year day of each Tibetan year of a
// range, the current year's by default.
#include <memory>
#include <string>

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

std::string losar_line(const NewYear& n) {
    std::string s = std::string(n.year_name) + " year " + std::to_string(n.year) + ": " +
                    formats::western_text(n.day);
    if (n.day.tibetan_year != n.year)
        s += " (lunar day 1 omitted; kept on " + formats::tibetan_text(n.day) + ")";
    return s + "\n";
}

nlohmann::ordered_json losar_json(const NewYear& n) {
    nlohmann::ordered_json j;
    j["year"] = n.year;
    j["year_name"] = std::string(n.year_name);
    j["day"] = formats::day_json(n.day);
    return j;
}

}  // namespace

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
    cmd->callback([&ctx, args, from_given, to_given] {
        const tsurphu::Options o = ctx.options();
        const int32_t from = from_given->count() == 0 ? tsurphu::day_of(today(), o).tibetan_year
                                                      : parse_tibetan_year(args->from);
        const int32_t to = to_given->count() == 0 ? from : parse_tibetan_year(args->to);
        if (to < from)
            throw usage_error("the last year " + std::to_string(to) + " comes before the first, " +
                              std::to_string(from));
        Output out(ctx.output_path);
        if (ctx.json) {
            auto list = nlohmann::ordered_json::array();
            for (int32_t y = from; y <= to; ++y) list.push_back(losar_json(new_year_of(y, o)));
            out << json_text(list);
        } else {
            for (int32_t y = from; y <= to; ++y) out << losar_line(new_year_of(y, o));
        }
        out.commit();
    });
}

}  // namespace cli
