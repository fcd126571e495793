// SPDX-License-Identifier: MIT
// `tsurphu print YEAR`: the printable year as one HTML file, on standard
// output or into --output FILE.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "cli/command.h"
#include "formats/day_json.h"
#include "print/calendar_pages.h"
#include "print/font_file.h"
#include "print/printable_years.h"
#include "print/tibetan_year_pages.h"

namespace {

using namespace std::chrono;

// "10 Feb 1853".
std::string short_date(sys_days d) {
    // The conversion to year_month_day splits the day count into its calendar fields; the day is
    // written without a leading zero.
    const year_month_day ymd{d};
    return std::to_string(static_cast<unsigned>(ymd.day())) + " " +
           std::string(formats::month_abbrev(ymd.month())) + " " +
           std::to_string(static_cast<int>(ymd.year()));
}

// "1854 to 9999".
std::string years_text(tsurphu::Tradition t) {
    const print::YearRange r = print::printable_years(t);
    return std::to_string(r.first) + " to " + std::to_string(r.last);
}

// "Tsurphu, 9 Feb 1853 to 22 Sep 10000".
std::string span_text(tsurphu::Tradition t) {
    // Any tradition other than phugpa is labelled Tsurphu.
    return std::string(t == tsurphu::Tradition::phugpa ? "Phugpa" : "Tsurphu") + ", " +
           short_date(tsurphu::first_day(t)) + " to " + short_date(tsurphu::last_day(t));
}

// The range check is left to cli::parse_number; its refusal is caught only to give a fuller reason
// when the text is a plain number. For Tsurphu "1853" gets the message with the years covered,
// while "18x3" or an empty text keeps the first error.
int32_t parse_year(const std::string& text, tsurphu::Tradition t) {
    const print::YearRange r = print::printable_years(t);
    try {
        return cli::parse_number(text, "year", r.first, r.last);
    } catch (const cli::usage_error&) {
        // A bare throw passes on the very exception caught, with its message unchanged.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) throw;
        throw cli::usage_error("year " + text + " is outside the years printed, " + years_text(t) +
                               ": the western years whose every day the calendar covers (" +
                               span_text(t) + ")");
    }
}

// The day highlighted as today with --mark-today: that of
// SOURCE_DATE_EPOCH (UTC) when it is set, so that the same run writes the
// same file; else today's local date.  A SOURCE_DATE_EPOCH that is not a
// time stamp is refused.
sys_days page_today() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    // An empty variable counts as unset.
    if (epoch == nullptr || *epoch == '\0') return sys_days(cli::today());
    // floor drops the time of day: 86399 is still 1 January 1970, 86400 is the 2nd.
    return floor<days>(sys_seconds(seconds(cli::epoch_seconds(epoch, 0))));
}

// The years and dates come from printable_years, first_day and last_day, so the help follows the
// library's range. The text is put together when the command is registered, not when help is asked
// for.
std::string help_footer() {
    using tsurphu::Tradition;
    std::string s =
        "The twelve months of the western year YEAR, one landscape page each (A4 or\n"
        "letter) after an opening page of the year's New Year, festivals and Tibetan\n"
        "months, as one HTML file that any browser prints as it is: the Tibetan months\n"
        "and lunar days, doubled and omitted lunar days, the moon's phases, the New\n"
        "Year, the festivals and the monthly practice days.\n\n"
        "Years printed: " +
        years_text(Tradition::tsurphu) +
        ", the western years whose every day the calendar\n"
        "covers (" +
        span_text(Tradition::tsurphu);
    // Phugpa's years are named only when they differ from Tsurphu's.
    if (years_text(Tradition::phugpa) != years_text(Tradition::tsurphu))
        s += "; " + years_text(Tradition::phugpa) + " in Phugpa";
    s += ").\nA year covered only in part, such as " +
         std::to_string(print::printable_years(Tradition::tsurphu).first - 1) +
         ", is refused: it would lack months.\n\n"
         "The file depends only on the arguments. With --mark-today, today's cell is\n"
         "highlighted; when SOURCE_DATE_EPOCH is set, today is then its day (UTC).\n\n"
         "The names are in English and Wylie beside Tibetan script, lunar days in Tibetan\n"
         "digits; --lang en or --lang bo gives one script only (TSURPHU_LANG and the locale\n"
         "do not change the pages). The Tibetan text asks for one of the fonts\n"
         "Noto Serif Tibetan, Tibetan Machine Uni, Jomolhari, Microsoft Himalaya, Kailasa;\n"
         "--embed-font FILE carries a font in the file itself, so that it prints anywhere.";
    return s;
}

}  // namespace

// Parsing and the callback run after this function has returned, so the option values live in
// shared_ptrs that the callback holds by value. ctx is held by reference and must outlive the
// parse.
void add_print_command(CLI::App& app, cli::CommandContext& ctx) {
    CLI::App* cmd =
        app.add_subcommand("print",
                           "The printable year as one HTML file: a page per month (per Tibetan "
                           "month with --tibetan-year)");
    // Kept as text because the years allowed depend on the tradition, which may stand later on the
    // command line; parse_year reads it in the callback.
    auto year = std::make_shared<std::string>();
    auto tibetan_year = std::make_shared<std::string>();
    // The Option pointers are kept for count(), which tells an argument not given from one given
    // as empty text. The subcommand owns them.
    const CLI::Option* year_given =
        cmd->add_option("YEAR", *year, "Western year, " + years_text(tsurphu::Tradition::tsurphu))
            ->type_name("");
    const CLI::Option* tibetan_given =
        cmd->add_option(
               "--tibetan-year", *tibetan_year,
               "Instead of a western year: a Tibetan year, one page per Tibetan month, its "
               "lunar days in order")
            ->type_name("YEAR");
    auto paper = std::make_shared<std::string>("a4");
    cmd->add_option("--paper", *paper, "Paper size: a4 (the default) or letter, landscape")
        ->type_name("a4|letter")
        ->check(CLI::IsMember({"a4", "letter"}));
    cli::add_monday_option(*cmd, ctx);
    auto mark_today = std::make_shared<bool>(false);
    cmd->add_flag("--mark-today", *mark_today,
                  "Highlight today's cell (the day of SOURCE_DATE_EPOCH when it is set)");
    cli::add_tradition_option(*cmd, ctx);
    cli::add_output_option(*cmd, ctx);
    cli::add_lang_option(*cmd, ctx);
    auto font = std::make_shared<std::string>();
    cmd->add_option("--embed-font", *font,
                    "Carry this font file (TrueType, OpenType, WOFF) for the Tibetan text")
        ->type_name("FILE");
    cmd->footer(help_footer());
    cmd->callback([&ctx, year, tibetan_year, mark_today, paper, year_given, tibetan_given, font] {
        const bool western = year_given->count() > 0, tibetan = tibetan_given->count() > 0;
        // Equal means neither or both were given, and both cases are refused. If western is false
        // here, tibetan is false too, so the message asks for a year.
        if (western == tibetan)
            throw cli::usage_error(!western ? "YEAR is required (or --tibetan-year YEAR)"
                                            : "give a western YEAR or --tibetan-year, not both");
        print::PageOptions options;
        options.tradition = ctx.tradition;
        // Without --mark-today the clock and SOURCE_DATE_EPOCH are not consulted, which keeps the
        // file dependent on its arguments only.
        if (*mark_today) options.today = page_today();
        options.week_start = ctx.week_start();
        // IsMember has already refused anything but a4 and letter, so whatever is not letter is
        // a4.
        options.paper = *paper == "letter" ? print::Paper::letter : print::Paper::a4;
        // Both scripts unless --lang names one (the environment's default
        // is for the other commands).
        if (ctx.lang) {
            // Exactly one of the two flags ends up true; without --lang both keep the defaults of
            // PageOptions.
            options.latin = *ctx.lang == tsurphu::Script::latin;
            options.tibetan = *ctx.lang == tsurphu::Script::tibetan;
        }
        if (!font->empty()) {
            // The format is determined from the font's data, not from the file's name.
            options.font = print::read_font_file(*font, "--embed-font");
            options.font_format = print::font_format(options.font);
        }
        if (tibetan) {
            const int32_t ty = cli::parse_tibetan_year(*tibetan_year);
            const print::DaySpan span = print::tibetan_days_shown(ty, ctx.options());
            // The whole document is made before the Output is created, so an exception while
            // making it leaves the output unopened. commit comes after everything is written.
            const std::string html = print::tibetan_year_pages(
                ty, tsurphu::days_between(span.from, span.to, ctx.options()), options);
            cli::Output out(ctx.output_path);
            out << html;
            out.commit();
            return;
        }
        const int32_t y = parse_year(*year, ctx.tradition);
        const print::DaySpan span = print::days_shown(y);
        // days_shown reaches a month beyond the year on each side, and the clamp keeps that within
        // what the calendar covers. For 1854 in Tsurphu, 1 December 1853 is later than the first
        // day, 9 February 1853, so the span stays whole.
        const std::vector<tsurphu::Day> days = tsurphu::days_between(
            std::max(span.from, tsurphu::first_day(ctx.tradition)),
            std::min(span.to, tsurphu::last_day(ctx.tradition)), ctx.options());
        const std::string html = print::calendar_pages(y, days, options);
        cli::Output out(ctx.output_path);
        out << html;
        out.commit();
    });
}
