// SPDX-License-Identifier: MIT
// `tsurphu month [YYYY-MM]`: a western month as a seven-column grid, each
// day with its lunar day and marks, then the month's days of note.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/anniversaries_file.h"
#include "cli/builtin.h"
#include "cli/display_width.h"
#include "formats/day_json.h"
#include "formats/day_text.h"
#include "formats/labels.h"
#include "formats/observances.h"
#include "query/answers.h"
#include "query/day_observances.h"
#include "query/day_words.h"
#include "query/json.h"

namespace cli {

namespace {

using namespace std::chrono;

// A cell: "dd ll", up to three marks (four with --compare), then a gap.
constexpr int cell_width = 9;
constexpr int compare_cell_width = 10;
constexpr const char* highlight_on = "\033[7m";
constexpr const char* highlight_off = "\033[0m";

// The marks' legend under the grid, and the mark of --compare's.
std::string legend(tsurphu::Script script) {
    using formats::Label;
    if (script == tsurphu::Script::latin)
        return "* New Year  ^ a Tibetan month begins  - a lunar day omitted within  = a lunar day "
               "doubled\n";
    const auto word = [script](Label l) { return std::string(formats::label(l, script)); };
    return "* " + word(Label::new_year) + "  ^ " + word(Label::month) + "  - " +
           word(Label::omitted) + "  = " + word(Label::doubled) + "\n";
}
std::string compare_legend(tsurphu::Script script) {
    if (script == tsurphu::Script::latin)
        return "~ named otherwise in the other tradition (listed below)\n";
    return "~ " + std::string(formats::label(formats::Label::different, script)) + "\n";
}

std::string marks(const query::GridDay& g) {
    std::string m;
    if (g.day.losar) m += '*';
    if (g.month_start && !(g.day.losar && g.day.month == 1 && g.day.lunar_day <= 2)) m += '^';
    if (!g.day.omitted.empty()) m += '-';
    if (g.day.day_kind != tsurphu::DayKind::normal) m += '=';
    if (g.other) m += '~';
    return m;
}

// `s` padded with spaces to `width` terminal columns (display_width).
std::string pad(std::string s, size_t width, bool right) {
    const size_t columns = display_width(s);
    if (columns >= width) return s;
    const std::string fill(width - columns, ' ');
    return right ? fill + s : s + fill;
}

std::string short_date(const tsurphu::Day& d) {
    return pad(std::to_string(static_cast<unsigned>(d.western.day())), 2, true) + " " +
           std::string(formats::month_abbrev(d.western.month()));
}

// The column of weekday `w` in weeks that begin on `first`, 0..6.
unsigned column(weekday w, weekday first) {
    return (w - first).count();
}

// The weekday over a column: "Wed", or in Tibetan script its name without
// the first syllable གཟའ ("planet"), as almanacs head their columns: ལྷག་པ.
std::string column_name(weekday w, tsurphu::Script script) {
    if (script == tsurphu::Script::latin) return std::string(formats::weekday_abbrev(w));
    std::string_view name = tsurphu::weekday_name(w, script);
    constexpr std::string_view tsheg = "\u0F0B";
    const size_t at = name.find(tsheg);
    if (at != std::string_view::npos) name.remove_prefix(at + tsheg.size());
    return std::string(name);
}

// The Tibetan months the days carry, in order, each year after its last
// month: "month 12 of 2025 – month 1 of 2026", "intercalary month 9 –
// delayed month 9 of 2027"; in Tibetan script "ཟླ་བ་བཅུ་གཉིས་པ ༢༠༢༥ – ཟླ་བ་དང་པོ ༢༠༢༦".
std::string tibetan_months(const std::vector<query::GridDay>& days, tsurphu::Script script) {
    std::vector<tsurphu::Month> months;
    for (const query::GridDay& g : days) {
        const tsurphu::Day& d = g.day;
        if (months.empty() || months.back().year != d.tibetan_year ||
            months.back().month != d.month || months.back().kind != d.month_kind)
            months.push_back({d.tibetan_year, d.month, d.month_kind, {}, {}, {}});
    }
    std::string s;
    for (size_t i = 0; i < months.size(); ++i) {
        const tsurphu::Month& m = months[i];
        if (i > 0) s += " \u2013 ";
        if (script == tsurphu::Script::tibetan) {
            const tsurphu::MonthNames n = tsurphu::names(m, script);
            s += n.month;
            if (!n.kind.empty()) s += " " + std::string(n.kind);
        } else {
            if (m.kind != tsurphu::MonthKind::normal) s += std::string(tsurphu::name(m.kind)) + " ";
            s += "month " + std::to_string(m.month);
        }
        if (i + 1 == months.size() || months[i + 1].year != m.year)
            s += (script == tsurphu::Script::tibetan ? " " : " of ") + tsurphu::digits(m.year, script);
    }
    return s;
}

std::string grid_text(const std::vector<query::GridDay>& days, year_month ym,
                      std::optional<sys_days> today, int cell_width, tsurphu::Script script,
                      weekday first) {
    std::string s;
    // The western month and the Tibetan months of its days, in the script
    // of the page.
    const std::string title = std::string(formats::month_name(ym.month())) + " " +
                              std::to_string(static_cast<int>(ym.year())) + " \u00b7 " +
                              tibetan_months(days, script);
    const size_t width = 7 * cell_width - 2;
    s += std::string((width - std::min(width, display_width(title))) / 2, ' ') + title + "\n";
    // Each name over its column's "dd ll".
    std::string names;
    for (unsigned w = 0; w < 7; ++w)
        names += pad(pad(column_name(first + std::chrono::days{w}, script), 6, true), cell_width,
                     false);
    while (!names.empty() && names.back() == ' ') names.pop_back();
    s += names + "\n";
    // Cells before the first day covered.
    std::string line(column(weekday{sys_days{days.front().day.western}}, first) * cell_width, ' ');
    for (const query::GridDay& g : days) {
        const sys_days date{g.day.western};
        const bool lit = today && *today == date;
        std::string cell =
            pad(std::to_string(static_cast<unsigned>(g.day.western.day())), 3, true) +
            pad(tsurphu::digits(g.day.lunar_day, script), 3, true);
        if (lit) cell = highlight_on + cell + highlight_off;
        line += cell + pad(marks(g), cell_width - 6, false);
        if (column(weekday{date}, first) == 6) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            s += line + "\n";
            line.clear();
        }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) s += line + "\n";
    return s;
}

// The columns a grid's line takes on a terminal: its highlight's escape
// sequences take none.
size_t shown_columns(std::string_view line) {
    std::string plain;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\033') {
            while (i < line.size() && line[i] != 'm') ++i;
            continue;
        }
        plain += line[i];
    }
    return display_width(plain);
}

// Grids side by side, `gap` columns apart, each `width` columns wide.
std::string side_by_side(const std::vector<std::string>& grids, size_t width, size_t gap) {
    std::vector<std::vector<std::string>> lines;
    size_t rows = 0;
    for (const std::string& g : grids) {
        lines.emplace_back();
        size_t start = 0;
        for (size_t end; (end = g.find('\n', start)) != std::string::npos; start = end + 1)
            lines.back().push_back(g.substr(start, end - start));
        rows = std::max(rows, lines.back().size());
    }
    std::string s;
    for (size_t r = 0; r < rows; ++r) {
        std::string line;
        for (size_t k = 0; k < lines.size(); ++k) {
            std::string part = r < lines[k].size() ? lines[k][r] : std::string();
            if (k + 1 < lines.size()) part.append(width + gap - std::min(width + gap, shown_columns(part)), ' ');
            line += part;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        s += line + "\n";
    }
    return s;
}

// The days of note, in order: New Years, the months that begin, omitted
// and doubled lunar days, festivals and monthly practice days, and notes.
// In Tibetan script each line is led by the grid's mark where it has one:
// "* ལོ་གསར ...", "^ ཟླ་བ་གཉིས་པ མེ་ཕོ་རྟ་ལོ ༢༠༢༦ (ཆུ་མོ་ཡོས)", "- ཚེས་༨ ཚེས་ཆད",
// "= ཚེས་༡༨ ཚེས་ལྷག་སྔ་མ", then observances and notes.
std::string notes_text(const std::vector<query::GridDay>& days, const std::vector<query::Kept>& kept,
                       tsurphu::Script script) {
    using formats::Label;
    const bool english = script == tsurphu::Script::latin;
    std::string s;
    const auto add = [&](const tsurphu::Day& d, const std::string& text) {
        s += short_date(d) + "  " + text + "\n";
    };
    const auto word = [script](Label l) { return std::string(formats::label(l, script)); };
    for (const query::GridDay& g : days) {
        const tsurphu::Day& d = g.day;
        const tsurphu::Names n = tsurphu::names(d, script);
        const std::vector<formats::Observance> observed = query::observances_of(d, kept);
        for (const formats::Observance& o : observed)
            if (o.kind == formats::ObservanceKind::new_year)
                add(d, english ? "New Year of Tibetan year " + std::to_string(o.new_year)
                               : "* " + formats::summary(o, script));
        if (g.month_start) {
            if (english)
                add(d, (n.month_kind.empty() ? "" : std::string(n.month_kind) + " ") +
                           std::string(n.month) + " of " + std::string(n.year_name) + " year " +
                           std::to_string(d.tibetan_year) + " begins (" +
                           std::string(n.month_name) + ")");
            else
                add(d, "^ " + std::string(n.month) +
                           (n.month_kind.empty() ? "" : " " + std::string(n.month_kind)) + " " +
                           std::string(n.year_name) + " " + tsurphu::digits(d.tibetan_year, script) +
                           " (" + std::string(n.month_name) + ")");
        }
        for (const int32_t o : d.omitted) {
            const std::string lunar(tsurphu::lunar_day_name(o, script));
            add(d, english ? lunar + " omitted: it falls within this day"
                           : "- " + lunar + " " + word(Label::omitted));
        }
        const bool at_front = &g == &days.front();
        if (d.day_kind == tsurphu::DayKind::first ||
            (d.day_kind == tsurphu::DayKind::second && at_front)) {
            const bool first = d.day_kind == tsurphu::DayKind::first;
            add(d, english ? std::string(n.lunar_day) + " doubled: " +
                                 (first ? "this day and the next" : "the day before and this day")
                           : "= " + std::string(n.lunar_day) + " " +
                                 word(first ? Label::first_of_two : Label::second_of_two));
        }
        // A doubled lunar day's festival, practice day and notes are listed
        // once, at its first civil day (or the month's first day).
        if (d.day_kind == tsurphu::DayKind::second && !at_front) continue;
        for (const formats::Observance& o : observed)
            if (o.kind != formats::ObservanceKind::new_year) add(d, formats::summary(o, script));
        if (!n.notes.empty()) add(d, std::string(n.notes));
    }
    return s;
}

// With --compare: the days the other tradition names otherwise.
std::string compare_notes_text(const std::vector<query::GridDay>& days, tsurphu::Script script) {
    std::string s;
    for (const query::GridDay& g : days)
        if (g.other)
            s += short_date(g.day) + "  " +
                 formats::heading(g.other->tradition == tsurphu::Tradition::tsurphu
                                      ? formats::Label::tsurphu
                                      : formats::Label::phugpa,
                                  script) +
                 " " + formats::tibetan_headline(*g.other, script) + "\n";
    return s;
}

}  // namespace

namespace {

// The command line of `month`.
struct MonthArgs {
    std::string month, year;
    bool compare = false, three = false;
    // Given at all, even empty, MONTH is read as a month.
    const CLI::Option* month_given = nullptr;
    const CLI::Option* year_given = nullptr;
};

void add_month_options(CLI::App& cmd, CommandContext& ctx, MonthArgs& args) {
    args.month_given =
        cmd.add_option("MONTH", args.month,
                       "Western month: YYYY-MM, or a month number or English name (Feb, "
                       "February) of YEAR (default: this month)")
            ->type_name("YYYY-MM|MONTH");
    args.year_given =
        cmd.add_option("YEAR", args.year, "Western year of a month given by number or name")
            ->type_name("");
    add_json_option(cmd, ctx);
    add_tradition_option(cmd, ctx);
    add_output_option(cmd, ctx);
    add_lang_option(cmd, ctx);
    cmd.add_flag("--compare", args.compare,
                 "Mark the days the other tradition names otherwise, and list its names for them");
    cmd.add_flag("-3", args.three, "Show the month before, the month and the month after");
    add_monday_option(cmd, ctx);
    add_anniversaries_option(cmd, ctx);
}

// The month asked for (this month by default), with -3 its neighbours
// that the calendar covers.
std::vector<year_month> asked_months(const MonthArgs& args, year_month_day now,
                                     tsurphu::Tradition tradition) {
    const year_month asked =
        args.month_given->count() == 0
            ? now.year() / now.month()
            : query::parse_month(args.month,
                                 args.year_given->count() == 0
                                     ? std::nullopt
                                     : std::optional<std::string_view>(args.year),
                                 now);
    if (!args.three) return {asked};
    std::vector<year_month> months{asked - std::chrono::months{1}, asked,
                                   asked + std::chrono::months{1}};
    const auto covered = [tradition](year_month ym) {
        return sys_days{ym / std::chrono::last} >= tsurphu::first_day(tradition) &&
               sys_days{ym / 1} <= tsurphu::last_day(tradition);
    };
    std::erase_if(months, [&](year_month ym) { return ym != asked && !covered(ym); });
    return months;
}

// The days of each month, with --compare those the other tradition names
// otherwise marked.
std::vector<std::vector<query::GridDay>> month_grids(const std::vector<year_month>& months,
                                                     bool compare, const tsurphu::Options& o) {
    std::vector<std::vector<query::GridDay>> grids;
    for (const year_month ym : months) {
        grids.push_back(query::month_days(ym, o));
        if (compare)
            query::compare_with(grids.back(),
                                o.tradition == tsurphu::Tradition::tsurphu
                                    ? tsurphu::Tradition::phugpa
                                    : tsurphu::Tradition::tsurphu,
                                o);
    }
    return grids;
}

// What a grid, or the grids of -3, lays out: the grids with their
// months, the script, the first day of the week and the day lit.
struct Layout {
    const std::vector<year_month>& months;
    const std::vector<std::vector<query::GridDay>>& grids;
    const std::vector<query::Anniversary>& anniversaries;
    tsurphu::Script script;
    weekday first;
    std::optional<sys_days> lit;
    bool compare;
    tsurphu::Options options;
    int cell_width() const { return compare ? compare_cell_width : ::cli::cell_width; }
};

// The days of note of one grid, the anniversaries kept among them.
std::string grid_notes(const Layout& l, const std::vector<query::GridDay>& days) {
    const std::vector<query::Kept> kept =
        query::kept_between(l.anniversaries, sys_days{days.front().day.western},
                            sys_days{days.back().day.western}, l.options);
    return notes_text(days, kept, l.script);
}

// With --compare, after the legends: the days the other tradition names
// otherwise, or that it names them all alike (`what`: "the month",
// "these months").
std::string compare_notes(const std::string& others, tsurphu::Script script, std::string_view what) {
    if (!others.empty()) return others;
    if (script == tsurphu::Script::latin)
        return "Both traditions name every day of " + std::string(what) + " alike.\n";
    return std::string(formats::label(formats::Label::same, script)) +
           std::string(formats::clause_end(script)) + "\n";
}

// -3: the grids side by side where the terminal is wide enough, else one
// under the other; then one legend and one list of the days of note.
std::string three_months_text(const Layout& l) {
    // A slot of seven cells, the last cell's marks included.
    const size_t width = 7 * static_cast<size_t>(l.cell_width()), gap = 1;
    std::vector<std::string> texts;
    std::string notes, others;
    for (size_t i = 0; i < l.months.size(); ++i) {
        texts.push_back(grid_text(l.grids[i], l.months[i], l.lit, l.cell_width(), l.script, l.first));
        notes += grid_notes(l, l.grids[i]);
        if (l.compare) others += compare_notes_text(l.grids[i], l.script);
    }
    std::string s;
    const size_t columns = static_cast<size_t>(terminal_columns());
    if (columns >= texts.size() * width + (texts.size() - 1) * gap) {
        s += side_by_side(texts, width, gap);
    } else {
        for (size_t i = 0; i < texts.size(); ++i) s += (i > 0 ? "\n" : "") + texts[i];
    }
    s += "\n" + legend(l.script);
    if (l.compare) s += compare_legend(l.script);
    if (!notes.empty()) s += "\n" + notes;
    if (l.compare) s += "\n" + compare_notes(others, l.script, "these months");
    return s;
}

// Each month's grid, legend and days of note, one after the other.
std::string months_text(const Layout& l) {
    std::string s;
    for (size_t i = 0; i < l.months.size(); ++i) {
        const std::vector<query::GridDay>& days = l.grids[i];
        if (i > 0) s += "\n";
        s += grid_text(days, l.months[i], l.lit, l.cell_width(), l.script, l.first) + "\n" +
             legend(l.script);
        if (l.compare) s += compare_legend(l.script);
        const std::string notes = grid_notes(l, days);
        if (!notes.empty()) s += "\n" + notes;
        if (l.compare)
            s += "\n" + compare_notes(compare_notes_text(days, l.script), l.script, "the month");
    }
    return s;
}

}  // namespace

void add_month_command(CLI::App& app, CommandContext& ctx) {
    CLI::App* cmd = app.add_subcommand(
        "month",
        "Show a western month as a grid of its civil and lunar days (default: this month)");
    auto args = std::make_shared<MonthArgs>();
    add_month_options(*cmd, ctx, *args);
    cmd->callback([&ctx, args] {
        const tsurphu::Script script = ctx.script();
        const year_month_day now = query::today();
        const std::vector<year_month> months = asked_months(*args, now, ctx.tradition);
        const std::vector<std::vector<query::GridDay>> grids =
            month_grids(months, args->compare, ctx.options());
        const std::vector<query::Anniversary> kept_dates = anniversaries(ctx);
        Output out(ctx.output_path);
        if (ctx.json) {
            std::vector<query::GridDay> all;
            for (const auto& g : grids) all.insert(all.end(), g.begin(), g.end());
            out << query::json_text(query::grid_json(all, kept_dates));
        } else {
            std::optional<sys_days> lit;
            if (out.to_terminal() && colour_wanted(1)) lit = sys_days{now};
            const Layout layout{months, grids, kept_dates,    script,
                                ctx.week_start(), lit, args->compare, ctx.options()};
            out << (args->three ? three_months_text(layout) : months_text(layout));
        }
        out.commit();
    });
}

}  // namespace cli
