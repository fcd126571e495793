// SPDX-License-Identifier: MIT
// `tsurphu year [YYYY]`: the twelve months of a western year as small
// grids three across, each day marked where a Tibetan month begins and on
// the New Year, then the list of the Tibetan months that begin in it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/builtin.h"
#include "cli/display_width.h"
#include "formats/day_json.h"
#include "formats/labels.h"
#include "formats/observances.h"
#include "query/answers.h"
#include "query/json.h"

namespace cli {

namespace {

using namespace std::chrono;

// A day: its number in two columns and its mark; a month is seven days.
constexpr size_t day_width = 3;
// 21 columns, the last of them the mark of the week's last day. Three months and two gaps make a
// page 67 columns wide.
constexpr size_t month_width = 7 * day_width;
constexpr size_t gap = 2;
constexpr const char* highlight_on = "\033[7m";
constexpr const char* highlight_off = "\033[0m";

// One civil day of the year shown, with what the grids and the list need to know of it. The
// command's callback fills these in date order, and year_text lists them in that order.
struct YearDay {
    tsurphu::Day day;
    bool month_start = false;
    // With --lunar: the festivals kept on the day (those of a lunar day
    // omitted within it too).
    std::vector<formats::Observance> festivals;
};

// New Year comes before a month start, since one day can be both and the cell has room for a
// single mark.
char mark(const YearDay& d) {
    if (d.day.losar) return '*';
    return d.month_start ? '^' : ' ';
}

// A weekday over its two columns: "Su", or in Tibetan script the first
// syllable of its name after གཟའ ("planet"): ཉི, ཟླ, མིག.
std::string weekday_head(weekday w, tsurphu::Script script) {
    if (script == tsurphu::Script::latin)
        return std::string(formats::weekday_abbrev(w)).substr(0, 2);
    std::string_view name = tsurphu::weekday_name(w, script);
    const std::string_view tsheg = "\u0F0B";
    // Cuts in bytes: the tsheg takes three in UTF-8, hence tsheg.size() and not 1. What is left
    // runs to the next tsheg, or to the end when there is none.
    name.remove_prefix(name.find(tsheg) + tsheg.size());
    std::string head(name.substr(0, name.find(tsheg)));
    // Pads to two columns by displayed width, not bytes. The min keeps the unsigned subtraction
    // from wrapping when the syllable is wider than that.
    head.append(day_width - 1 - std::min<size_t>(display_width(head), day_width - 1), ' ');
    return head;
}

// The mark after a lunar day with --lunar: a festival besides.
char lunar_mark(const YearDay& d) {
    // A festival shows only where the cell is otherwise unmarked; one on New Year or on a month
    // start appears in the list under the grids alone.
    const char m = mark(d);
    return m == ' ' && !d.festivals.empty() ? '!' : m;
}

// The lines of month `m`: its name centred, the weekday names, six weeks
// (blank ones too, so that the months of a row line up).
// With `lunar`, each week's line of western days has a line of the lunar
// days under it, the marks after those.
std::vector<std::string> month_lines(const std::vector<YearDay>& year_days, year_month ym,
                                     weekday first, std::optional<sys_days> today,
                                     tsurphu::Script script, bool lunar) {
    std::vector<std::string> lines;
    const std::string name(formats::month_name(ym.month()));
    // Centred over 20 columns, leaving out the last mark column: "May" gets (20 - 3) / 2 = 8
    // spaces.
    lines.push_back(std::string((month_width - 1 - name.size()) / 2, ' ') + name);
    std::string names;
    for (unsigned w = 0; w < 7; ++w)
        names += weekday_head(first + days{w}, script) + " ";
    lines.push_back(names);
    // The visible width of a line, without the highlight's escapes.
    std::string line, lunar_line;
    const sys_days from{ym / 1}, to{ym / std::chrono::last};
    // Subtracting weekdays counts modulo 7, so the result is 0 to 6 whichever day the week starts
    // on: with Monday first, a month that begins on a Sunday is indented 6 * 3 = 18 columns.
    line.append((weekday{from} - first).count() * day_width, ' ');
    lunar_line = line;
    for (sys_days d = from; d <= to; d += days{1}) {
        std::string cell;
        const unsigned n = static_cast<unsigned>(year_month_day{d}.day());
        cell += n < 10 ? " " + std::to_string(n) : std::to_string(n);
        // Stays null for a day outside the calendar's range, which is missing from year_days; its
        // western number is still printed, with blanks for the rest.
        const YearDay* yd = nullptr;
        for (const YearDay& y : year_days)
            if (sys_days{y.day.western} == d) yd = &y;
        // The escapes lengthen the string by eight bytes but take no column, so a line must be
        // measured with shown_width, not size().
        if (today && *today == d) cell = highlight_on + cell + highlight_off;
        line += cell;
        if (lunar) {
            line += ' ';
            const int32_t l = yd ? yd->day.lunar_day : 0;
            lunar_line += yd ? (l < 10 ? " " : "") + tsurphu::digits(l, script) + lunar_mark(*yd)
                             : "   ";
        } else {
            line += yd ? mark(*yd) : ' ';
        }
        if ((weekday{d} - first).count() == 6) {
            lines.push_back(line);
            if (lunar) lines.push_back(lunar_line);
            line.clear();
            lunar_line.clear();
        }
    }
    // The last week, unless the month ended on the week's last day and the loop has stored it
    // already.
    if (!line.empty()) {
        lines.push_back(line);
        if (lunar) lines.push_back(lunar_line);
    }
    while (lines.size() < (lunar ? 14u : 8u)) lines.emplace_back();
    // Two heading lines and six weeks make 8 lines, or 14 with the lunar ones. year_text relies on
    // equal counts: it reads all three months of a row by the line count of the first.
    return lines;
}

// " 7 Feb  ": a line of the list under the grids begins so.
std::string short_day(year_month_day w) {
    return (static_cast<unsigned>(w.day()) < 10 ? " " : "") +
           std::to_string(static_cast<unsigned>(w.day())) + " " +
           std::string(formats::month_abbrev(w.month())) + "  ";
}

// The visible width of a line (escape sequences take none; display_width
// counts the columns of Tibetan).
size_t shown_width(const std::string& s) {
    // Drops everything from an escape character to the next 'm', which fits the highlight
    // sequences used here; a sequence with another final letter would take visible text with it.
    std::string shown;
    bool escape = false;
    for (const char c : s) {
        if (c == '\033')
            escape = true;
        else if (escape && c == 'm')
            escape = false;
        else if (!escape)
            shown += c;
    }
    return display_width(shown);
}

std::string year_text(int32_t y, const std::vector<YearDay>& days, weekday first,
                      std::optional<sys_days> today, tsurphu::Script script, bool lunar) {
    using formats::Label;
    const bool english = script == tsurphu::Script::latin;
    std::string s;
    const std::string title = std::to_string(y);
    const size_t width = 3 * month_width + 2 * gap;
    s += std::string((width - title.size()) / 2, ' ') + title + "\n\n";
    for (unsigned row = 0; row < 4; ++row) {
        std::vector<std::vector<std::string>> three;
        for (unsigned m = 1; m <= 3; ++m)
            three.push_back(
                month_lines(days, year{y} / month{row * 3 + m}, first, today, script, lunar));
        for (size_t i = 0; i < three[0].size(); ++i) {
            std::string line;
            for (size_t k = 0; k < 3; ++k) {
                std::string part = three[k][i];
                // A week line with today lit has 29 bytes but shows 21 columns, so it gets 2
                // spaces like its neighbours. The third month needs no padding, as nothing follows
                // it.
                if (k < 2) part.append(month_width + gap - shown_width(part), ' ');
                line += part;
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            s += line + "\n";
        }
        // One blank line between the rows of months.
        while (s.ends_with("\n\n")) s.pop_back();
        s += "\n";
    }
    while (s.ends_with("\n\n")) s.pop_back();
    const std::string marks =
        english ? "* New Year  ^ a Tibetan month begins"
                : "* " + std::string(formats::label(Label::new_year, script)) + "  ^ " +
                      std::string(formats::label(Label::month, script));
    if (!lunar)
        s += "\n" + marks + "\n\n";
    else if (english)
        s += "\nUnder each week its lunar days.  " + marks + "  ! a festival\n\n";
    else
        s += "\n" + marks + "  ! " + std::string(formats::label(Label::festival, script)) + "\n\n";
    for (const YearDay& d : days) {
        // An ordinary day is listed only for its festivals, which are collected with --lunar
        // alone.
        if (!d.month_start && !d.day.losar) {
            for (const formats::Observance& f : d.festivals)
                s += short_day(d.day.western) + formats::summary(f, script) + "\n";
            continue;
        }
        std::string line = short_day(d.day.western);
        const tsurphu::Names n = tsurphu::names(d.day, script);
        if (d.month_start) {
            if (english)
                line += (n.month_kind.empty() ? "" : std::string(n.month_kind) + " ") +
                        std::string(n.month) + " of " + std::string(n.year_name) + " year " +
                        std::to_string(d.day.tibetan_year) + " begins";
            else
                line += "^ " + std::string(n.month) +
                        (n.month_kind.empty() ? "" : " " + std::string(n.month_kind)) + " " +
                        std::string(n.year_name) + " " + tsurphu::digits(d.day.tibetan_year, script);
            if (d.day.losar) line += english ? "; " : std::string(formats::separator(script));
        }
        if (d.day.losar) {
            // A New Year day that is not in month 1 still carries the old year's date, as when
            // lunar day 1 is omitted: a day in month 12 of 2025 then opens 2026.
            const int32_t ny = d.day.month == 1 ? d.day.tibetan_year : d.day.tibetan_year + 1;
            line += english ? "New Year of " + std::string(tsurphu::year_name(ny)) + " year " +
                                  std::to_string(ny)
                            : "* " + std::string(formats::label(Label::new_year, script)) + " " +
                                  std::string(tsurphu::year_name(ny, script)) + " " +
                                  tsurphu::digits(ny, script);
        }
        s += line + "\n";
        for (const formats::Observance& f : d.festivals)
            s += short_day(d.day.western) + formats::summary(f, script) + "\n";
    }
    return s;
}

}  // namespace

// Registers the command; the work is done in the callback, once the arguments are parsed. It
// settles the year, fetches its civil days, marks month starts and festivals, then writes either
// JSON or the text of year_text.
void add_year_command(CLI::App& app, CommandContext& ctx) {
    // Shared, because the parser writes to the string and the callback reads it after this
    // function has returned. ctx is captured by reference and must outlive the parsing.
    auto year_arg = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand(
        "year", "Show the twelve months of a western year, the Tibetan month starts marked");
    const CLI::Option* given =
        cmd->add_option("YEAR", *year_arg, "Western year (default: this year)")->type_name("");
    add_monday_option(*cmd, ctx);
    add_tradition_option(*cmd, ctx);
    add_output_option(*cmd, ctx);
    add_lang_option(*cmd, ctx);
    add_json_option(*cmd, ctx);
    auto lunar = std::make_shared<bool>(false);
    cmd->add_flag("--lunar", *lunar,
                  "Under each week its lunar days, New Years, month starts and festivals marked");
    cmd->callback([&ctx, year_arg, given, lunar] {
        const year_month_day now = query::today();
        const auto western_year = [](sys_days d) {
            return static_cast<int32_t>(static_cast<int>(year_month_day{d}.year()));
        };
        const int32_t y = given->count() == 0
                              ? static_cast<int32_t>(static_cast<int>(now.year()))
                              : query::parse_number(*year_arg, "western year",
                                             western_year(tsurphu::first_day(ctx.tradition)),
                                             western_year(tsurphu::last_day(ctx.tradition)));
        const tsurphu::Options o = ctx.options();
        const sys_days first = tsurphu::first_day(o.tradition),
                       last = tsurphu::last_day(o.tradition);
        // The calendar may begin or end within a western year, so the span is cut to the days it
        // covers.
        const sys_days from = std::max(sys_days{year{y} / January / 1}, first);
        const sys_days to = std::min(sys_days{year{y} / December / 31}, last);
        const bool before = from > first;
        // Fetches one day more at the front where the calendar has one, so that 1 January can be
        // compared with 31 December. The loop below starts at index 1 then, and the extra day is
        // not shown.
        const std::vector<tsurphu::Day> civil =
            tsurphu::days_between(before ? from - days{1} : from, to, o);
        std::vector<YearDay> days;
        for (size_t i = before ? 1 : 0; i < civil.size(); ++i) {
            // A month starts where year, month or kind differs from the day before. Testing for
            // lunar day 1 would miss a month whose day 1 is omitted and mark a doubled one twice;
            // the kind separates the halves of a doubled month, which share a number. The
            // calendar's very first day has no predecessor and counts as a start.
            const bool starts = i == 0 || civil[i - 1].tibetan_year != civil[i].tibetan_year ||
                                civil[i - 1].month != civil[i].month ||
                                civil[i - 1].month_kind != civil[i].month_kind;
            days.push_back({civil[i], starts, {}});
            if (*lunar)
                for (const formats::Observance& f : formats::observances_on(civil[i]))
                    if (f.kind == formats::ObservanceKind::festival) days.back().festivals.push_back(f);
        }
        Output out(ctx.output_path);
        if (ctx.json) {
            auto list = nlohmann::ordered_json::array();
            // Only the civil days go into the JSON, so --lunar and the month-start flags make no
            // difference to it.
            for (const YearDay& d : days) list.push_back(query::day_json(d.day, {}));
            out << query::json_text(list);
            out.commit();
            return;
        }
        // Left empty, it keeps escapes out of the text, as for a file or with NO_COLOR set. In a
        // year other than the current one no cell matches it, and nothing is lit.
        std::optional<sys_days> lit;
        if (out.to_terminal() && colour_wanted(1)) lit = sys_days{now};
        out << year_text(y, days, ctx.week_start(), lit, ctx.script(), *lunar);
        out.commit();
    });
}

}  // namespace cli
