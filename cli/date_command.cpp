// `tsurphu date [YYYY-MM-DD]`: the Tibetan date of a civil day, today's by
// default (in the local time zone).
#include <memory>
#include <string>

#include "cli/builtin.h"
#include "cli/json.h"
#include "formats/day_json.h"
#include "formats/day_text.h"

namespace cli {

namespace {

// The headline, then the day's particulars, one indented line each.
std::string date_text(const tsurphu::Day& day) {
    std::string s = formats::headline(day) + "\n";
    for (const formats::Detail& d : formats::details(day)) {
        std::string label = std::string(d.label) + ":";
        label.resize(10, ' ');
        s += "  " + label + d.text + "\n";
    }
    return s;
}

}  // namespace

void add_date_command(CLI::App& app, CommandContext& ctx) {
    auto date = std::make_shared<std::string>();
    CLI::App* cmd =
        app.add_subcommand("date", "Show the Tibetan date of a civil day (default: today)");
    cmd->add_option("DATE", *date, "Western date (default: today in the local time zone)")
        ->type_name("YYYY-MM-DD");
    add_json_option(*cmd, ctx);
    add_tradition_option(*cmd, ctx);
    add_output_option(*cmd, ctx);
    cmd->callback([&ctx, date] {
        const tsurphu::Day day =
            tsurphu::day_of(date->empty() ? today() : parse_date(*date), ctx.options());
        Output out(ctx.output_path);
        out << (ctx.json ? json_text(formats::day_json(day)) : date_text(day));
        out.commit();
    });
}

}  // namespace cli
