// SPDX-License-Identifier: MIT
// `tsurphu print YEAR`: the printable year as one PDF file (or one HTML
// file), on standard output or into --output FILE.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/anniversaries_file.h"
#include "cli/command.h"
#include "cli/program_folder.h"
#include "cli/terminal.h"
#include "formats/day_json.h"
#include "print/calendar_pages.h"
#include "print/font_file.h"
#include "print/pdf_request.h"
#include "print/printable_years.h"
#include "print/tibetan_year_pages.h"
#include "query/anniversaries.h"
#include "query/suggest.h"

namespace {

using namespace std::chrono;

// "10 Feb 1853".
std::string short_date(sys_days d) {
    // The day is printed as a plain number, so it has no leading zero: "9 Feb 1853", not "09 Feb
    // 1853".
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
    return std::string(t == tsurphu::Tradition::phugpa ? "Phugpa" : "Tsurphu") + ", " +
           short_date(tsurphu::first_day(t)) + " to " + short_date(tsurphu::last_day(t));
}

// The printable range serves as the parser's bounds, and its usage_error is caught only to say
// more about a year that is well formed but out of range. The text is quoted as typed, so no
// number is needed for the message.
int32_t parse_year(const std::string& text, tsurphu::Tradition t) {
    const print::YearRange r = print::printable_years(t);
    try {
        return query::parse_number(text, "year", r.first, r.last);
    } catch (const query::usage_error&) {
        // Empty text, or text with anything but digits in it ("18x3", "-5"), keeps the parser's
        // own message; only plain digits such as "1853" go on to the explanation of the range.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) throw;
        throw query::usage_error("year " + text + " is outside the years printed, " + years_text(t) +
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
    if (epoch == nullptr || *epoch == '\0') return sys_days(query::today());
    // floor rounds down to midnight UTC: 86399 gives 1 January 1970, and 86400 gives the 2nd.
    return floor<days>(sys_seconds(seconds(query::epoch_seconds(epoch, 0))));
}

// The format asked for: --format, else that of the output file's
// extension (.html, .htm), else PDF.
bool html_wanted(const std::string& format, const std::string& path) {
    // An explicit format wins over the extension: --format pdf with --output year.html is a PDF.
    // The caller has already limited the value to pdf or html, so whatever is not "html" here
    // means PDF.
    if (!format.empty()) return format == "html";
    const auto ends = [&path](std::string_view ext) {
        // Without this test the unsigned subtraction below would wrap for a path shorter than the
        // extension, and substr would throw out_of_range.
        if (path.size() < ext.size()) return false;
        std::string tail = path.substr(path.size() - ext.size());
        // tolower is undefined for negative values, which the bytes of a UTF-8 path are where char
        // is signed; hence the cast to unsigned char first.
        for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return tail == ext;
    };
    // An empty path or "-" has neither ending, so standard output gets a PDF unless --format says
    // html.
    return ends(".html") || ends(".htm");
}

// Built when the command is registered. The years come from printable_years(), which also gives
// parse_year() its bounds, so the help and the check agree.
std::string help_footer() {
    using tsurphu::Tradition;
    std::string s =
        "The twelve months of the western year YEAR, one landscape page each (A4 or\n"
        "letter) after an opening page of the year's New Year, festivals and Tibetan\n"
        "months, as one PDF file with its fonts inside (or, with --format html or an\n"
        "--output FILE.html, one HTML file that a browser prints): the Tibetan months\n"
        "and lunar days, doubled and omitted lunar days, the moon's phases, the New\n"
        "Year, the festivals and the monthly practice days; with --almanac, each day's\n"
        "mansion, element pair, animal, trigram, nine-number and notes.  The pages are\n"
        "not written to a terminal: give --output FILE.pdf (or --output - ).\n\n"
        "Years printed: " +
        years_text(Tradition::tsurphu) +
        ", the western years whose every day the calendar\n"
        "covers (" +
        span_text(Tradition::tsurphu);
    // Phugpa's years are named only when they differ from Tsurphu's, which the sentence has
    // already given.
    if (years_text(Tradition::phugpa) != years_text(Tradition::tsurphu))
        s += "; " + years_text(Tradition::phugpa) + " in Phugpa";
    // The example is the year just before the first printable one: where the range is 1854 to
    // 9999, it reads 1853.
    s += ").\nA year covered only in part, such as " +
         std::to_string(print::printable_years(Tradition::tsurphu).first - 1) +
         ", is refused: it would lack months.\n\n"
         "The file depends only on the arguments. With --mark-today, today's cell is\n"
         "highlighted; when SOURCE_DATE_EPOCH is set, today is then its day (UTC).\n\n"
         "The names are in English and Wylie beside Tibetan script, lunar days in Tibetan\n"
         "digits; --lang en or --lang bo gives one script only (TSURPHU_LANG and the locale\n"
         "do not change the pages). The PDF's Tibetan font is --font FILE, or any\n"
         "installed font that covers Tibetan (the Debian package fonts-tibetan-machine\n"
         "gives Tibetan Machine Uni); without one, print fails rather than write boxes.\n"
         "The HTML asks for one of the fonts Noto Serif Tibetan, Tibetan Machine Uni,\n"
         "Jomolhari, Microsoft Himalaya, Kailasa; --embed-font FILE carries a font in the\n"
         "HTML file itself, so that it prints anywhere.";
    return s;
}

// Null until set_pdf_writer() is called. tsurphu-print calls it before it runs the commands, and
// so writes the PDF in its own process; where it is still null, the print command becomes
// tsurphu-print instead. The same test keeps tsurphu-print from starting itself again.
print::PdfWriter writer = nullptr;

// The anniversaries kept on the days of the pages of western year `year`.
std::vector<query::Kept> kept_on_pages(const std::vector<query::Anniversary>& list, int32_t year,
                                       const tsurphu::Options& o) {
    // With no anniversaries there is nothing to look up, so the span is not worked out at all.
    if (list.empty()) return {};
    const print::DaySpan span = print::days_shown(year);
    // The span is cut to the calendar's first and last day, as the callback does for the days
    // themselves, so both cover the same range.
    return query::kept_between(list, std::max(span.from, tsurphu::first_day(o.tradition)),
                               std::min(span.to, tsurphu::last_day(o.tradition)), o);
}

// The same for the pages of Tibetan year `year`.
std::vector<query::Kept> kept_on_tibetan_pages(const std::vector<query::Anniversary>& list,
                                               int32_t year, const tsurphu::Options& o) {
    if (list.empty()) return {};
    const print::DaySpan span = print::tibetan_days_shown(year, o);
    // The span is used as tibetan_days_shown() gives it, with no cut to the calendar's range; the
    // days of a Tibetan year's pages are fetched over this same span.
    return query::kept_between(list, span.from, span.to, o);
}

// The file of --font looked at before anything reads it.
void check_font(const std::string& path) {
    // Only invalid_argument becomes a usage error that names the option; other exceptions pass
    // through unchanged.
    try {
        print::check_font_file(path);
    } catch (const std::invalid_argument& e) {
        throw query::usage_error(std::string("--font: ") + e.what());
    }
}

// This process becomes tsurphu-print with its own command line, looked for
// beside the running program (the build folder), then in
// ../libexec/tsurphu/ from it (an installed tree).
[[noreturn]] void become_pdf_writer() {
    // The kernel gives the arguments one after another, each ended by a NUL, so the file is read
    // whole as binary and not line by line.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<char*> argv;
    // Each step skips one argument and its NUL: for "tsurphu", "print", "1900" i is 0, 8 and 14,
    // and the loop ends at 19. An empty argument is a lone NUL and is kept as an empty string. The
    // pointers lead into line, which must not change or go away before execv.
    for (size_t i = 0; i < line.size(); i += std::strlen(line.data() + i) + 1) argv.push_back(line.data() + i);
    // execv needs the closing null pointer. It also counts in argv.size(), so one argument gives a
    // size of 2.
    argv.push_back(nullptr);
    const std::string folder = cli::program_folder();
    for (const std::string& candidate :
         {folder + "tsurphu-print", folder + "../libexec/tsurphu/tsurphu-print"}) {
        // A size below 2 means that no argument could be read; the program is then not started
        // with an empty command line, and the failure below is thrown.
        if (folder.empty() || argv.size() < 2) break;
        ::execv(candidate.c_str(), argv.data());
        // execv returns only when it has failed. A missing file lets the next folder be tried; any
        // other fault, such as no permission to execute, ends the search and is reported with the
        // path it concerns.
        if (errno != ENOENT) throw query::system_failure(candidate, errno);
    }
    throw query::failure("the PDF writer tsurphu-print is not installed beside " +
                       (folder.empty() ? std::string("this program") : folder) +
                       " (--format html writes the pages as HTML)");
}

}  // namespace

namespace print {
// This must run before the print command's callback, which looks at the pointer when it needs a
// PDF.
void set_pdf_writer(PdfWriter w) { writer = w; }
PdfWriter pdf_writer() { return writer; }
}  // namespace print

// The callback runs while the command line is parsed, after this function has returned. The option
// values therefore live in shared pointers that the callback copies, which keeps the strings the
// options write into alive. ctx is captured by reference and must outlive the parse.
void add_print_command(CLI::App& app, cli::CommandContext& ctx) {
    CLI::App* cmd =
        app.add_subcommand("print",
                           "The printable year as one PDF (or HTML) file: a page per month (per "
                           "Tibetan month with --tibetan-year)");
    auto year = std::make_shared<std::string>();
    auto tibetan_year = std::make_shared<std::string>();
    // The option itself is kept because count() tells whether it was given at all, which an empty
    // string cannot: an empty value on the command line still counts.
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
        ->type_name("a4|letter");
    cli::add_monday_option(*cmd, ctx);
    auto mark_today = std::make_shared<bool>(false);
    cmd->add_flag("--mark-today", *mark_today,
                  "Highlight today's cell (the day of SOURCE_DATE_EPOCH when it is set)");
    cli::add_tradition_option(*cmd, ctx);
    cli::add_output_option(*cmd, ctx);
    cli::add_lang_option(*cmd, ctx);
    auto font = std::make_shared<std::string>();
    cmd->add_option("--embed-font", *font,
                    "HTML: carry this font file (TrueType, OpenType, WOFF) for the Tibetan text")
        ->type_name("FILE");
    auto format = std::make_shared<std::string>();
    cmd->add_option("--format", *format,
                    "pdf or html; by default that of the --output file's extension, else pdf")
        ->type_name("pdf|html");
    auto pdf_font = std::make_shared<std::string>();
    const CLI::Option* pdf_font_given =
        cmd->add_option("--font", *pdf_font,
                        "The font of the Tibetan text (TrueType, OpenType, WOFF): the PDF's "
                        "instead of the installed one; carried in the HTML")
            ->type_name("FILE");
    auto almanac = std::make_shared<bool>(false);
    cmd->add_flag("--almanac", *almanac,
                  "Each day's almanac lines: mansion, element pair, animal, trigram, "
                  "nine-number, notes (PDF)");
    cli::add_anniversaries_option(*cmd, ctx);
    cmd->footer(help_footer());
    // The choices, the anniversaries and the fonts are checked before any output is opened, so a
    // mistake in them leaves an earlier file as it was. After that the paths part: a PDF goes to
    // the writer, HTML is made here.
    cmd->callback([&ctx, year, tibetan_year, mark_today, paper, year_given, tibetan_given, font,
                   format, pdf_font, pdf_font_given, almanac] {
        // Exactly one of the two must be given, so equal flags are an error either way: both false
        // means no year, both true means two.
        const bool western = year_given->count() > 0, tibetan = tibetan_given->count() > 0;
        if (western == tibetan)
            throw query::usage_error(!western ? "YEAR is required (or --tibetan-year YEAR)"
                                            : "give a western YEAR or --tibetan-year, not both");
        // The choices in any case: A4, Letter, PDF.
        const std::string_view paper_size =
            query::choice_any_case("--paper", "paper size", *paper, {"a4", "letter"});
        // No --format stays an empty string, which tells html_wanted() to go by the extension. The
        // comparisons that follow are with lower-case words.
        const std::string format_asked(
            format->empty() ? "" : query::choice_any_case("--format", "format", *format, {"pdf", "html"}));
        print::PageOptions options;
        options.tradition = ctx.tradition;
        // Without the flag page_today() is not called, and neither the clock nor the environment
        // decides what the cells look like.
        if (*mark_today) options.today = page_today();
        options.week_start = ctx.week_start();
        options.paper = paper_size == "letter" ? print::Paper::letter : print::Paper::a4;
        options.almanac = *almanac;
        // Both scripts unless --lang names one (the environment's default
        // is for the other commands).
        if (ctx.lang) {
            // Once --lang is given both flags are set, each from its own comparison, so choosing
            // one script also turns the other off.
            options.latin = *ctx.lang == tsurphu::Script::latin;
            options.tibetan = *ctx.lang == tsurphu::Script::tibetan;
        }
        const bool as_html = html_wanted(format_asked, ctx.output_path);
        // A line in error stops the run here, before the PDF writer starts
        // (which reads the file again from the same command line).
        const std::vector<query::Anniversary> kept_dates = cli::anniversaries(ctx);
        // An empty --font is refused here because further on an empty path means that no font was
        // asked for, and the option would be ignored without a word.
        if (pdf_font_given->count() > 0 && pdf_font->empty())
            throw query::usage_error("--font: give the path of a font file");
        // The pages are for a file, not for the eyes on a terminal (as
        // gzip refuses to write to one); --output - writes them anyway.
        if (ctx.output_path.empty() && cli::is_terminal(1))
            throw query::usage_error(
                "the printable year is not written to a terminal: give --output FILE.pdf (or "
                "--output - )");
        // --font serves the HTML as --embed-font does.
        const std::string& html_font = font->empty() && as_html ? *pdf_font : *font;
        if (!html_font.empty()) {
            options.font = print::read_font_file(
                html_font, &html_font == pdf_font.get() ? "--font" : "--embed-font");
            options.font_format = print::font_format(options.font);
        }
        if (!as_html) {
            print::PdfRequest request;
            // The year is parsed before the process is replaced, so a bad one is reported by the
            // command the user started.
            request.year = western ? parse_year(*year, ctx.tradition)
                                   : query::parse_tibetan_year(*tibetan_year);
            request.tibetan_year = !western;
            request.calendar = ctx.options();
            request.pages = options;
            request.font_file = *pdf_font;
            request.almanac = *almanac;
            request.output_path = ctx.output_path;
            // A bad font path is likewise refused before the PDF writer is started.
            if (!request.font_file.empty()) check_font(request.font_file);
            // This call does not return. The new process parses the same command line and does the
            // checks above again; no output has been opened yet, so nothing is lost in the change.
            if (!writer) become_pdf_writer();
            // Looked up only now, since the work would be thrown away if the process had just been
            // replaced.
            request.pages.kept = western
                                     ? kept_on_pages(kept_dates, request.year, ctx.options())
                                     : kept_on_tibetan_pages(kept_dates, request.year, ctx.options());
            // The writer opens request.output_path and commits it itself, so there is no Output in
            // this branch.
            writer(request);
            return;
        }
        if (tibetan) {
            const int32_t ty = query::parse_tibetan_year(*tibetan_year);
            // The same span gives the days below and, inside kept_on_tibetan_pages(), the
            // anniversaries, so each is sought over the days the pages show.
            const print::DaySpan span = print::tibetan_days_shown(ty, ctx.options());
            options.kept = kept_on_tibetan_pages(kept_dates, ty, ctx.options());
            const std::string html = print::tibetan_year_pages(
                ty, tsurphu::days_between(span.from, span.to, ctx.options()), options);
            // Opened after the pages are complete, so an exception while they are made touches no
            // file.
            cli::Output out(ctx.output_path);
            out << html;
            // Needed for the file to appear at all: without it the destructor would discard what
            // was written.
            out.commit();
            return;
        }
        const int32_t y = parse_year(*year, ctx.tradition);
        const print::DaySpan span = print::days_shown(y);
        // The first and last pages may show days beyond the calendar's range; the max and min keep
        // the request inside it.
        const std::vector<tsurphu::Day> days = tsurphu::days_between(
            std::max(span.from, tsurphu::first_day(ctx.tradition)),
            std::min(span.to, tsurphu::last_day(ctx.tradition)), ctx.options());
        // Set before calendar_pages() is called, which gets the anniversaries only through
        // options.
        options.kept = kept_on_pages(kept_dates, y, ctx.options());
        const std::string html = print::calendar_pages(y, days, options);
        cli::Output out(ctx.output_path);
        out << html;
        out.commit();
    });
}
