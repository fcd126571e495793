// SPDX-License-Identifier: MIT
// The dispatcher: builds the command line's parser, runs the one command
// chosen, and turns every way a command can end into its message and exit
// status (see errors.h).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/builtin.h"
#include "cli/command.h"
#include "cli/terms.h"
#include "output/ending_signals.h"
#include "output/escaped.h"
#include "query/suggest.h"

using namespace tsurphu::output;

namespace cli {

namespace {

// The chain of subcommands given so far: "date", "export days"; empty
// before the first.
std::string command_path(const CLI::App& app) {
    std::string path;
    const CLI::App* at = &app;
    for (;;) {
        const auto subs = at->get_subcommands();
        if (subs.empty()) break;
        at = subs.front();
        if (!path.empty()) path += ' ';
        path += at->get_name();
    }
    return path;
}

// A message is one line of text a terminal shows as it is: the parser's
// messages may run over several lines, and a reason may repeat what the
// user typed, escape sequences included (output/escaped.h).
std::string one_line(std::string_view text) {
    std::string line = escaped(text, Escape::message);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// A word of the command line that names no subcommand of the command
// before it: "unknown command 'export event' (did you mean 'export
// events'?)"; empty when the line names its commands.
std::string unknown_command(const CLI::App& app, int argc, const char* const* argv) {
    const CLI::App* at = &app;
    std::string path;
    int i = 1;
    for (; i < argc; ++i) {
        const CLI::App* sub = nullptr;
        for (const CLI::App* s : at->get_subcommands([](const CLI::App*) { return true; }))
            if (s->get_name() == argv[i]) sub = s;
        if (sub == nullptr) break;
        at = sub;
        path += std::string(argv[i]) + " ";
    }
    const auto subs = at->get_subcommands([](const CLI::App*) { return true; });
    if (i >= argc || subs.empty() || argv[i][0] == '-') return {};
    const std::string word = argv[i];
    std::string reason = "unknown command '" + path + word + "'";
    // The nearest name: a prefix of it, or at most two edits away.
    std::string best;
    size_t best_distance = 3;
    for (const CLI::App* s : subs) {
        const std::string& name = s->get_name();
        const size_t d = name.starts_with(word) && word.size() >= 3 ? 1 : query::edit_distance(word, name);
        if (d < best_distance) best = name, best_distance = d;
    }
    if (!best.empty()) reason += " (did you mean '" + path + best + "'?)";
    return reason;
}

void message(std::string_view text) {
    std::fputs(("tsurphu: " + one_line(text) + "\n").c_str(), stderr);
}

int usage(const CLI::App& app, const std::string& reason) {
    const std::string path = command_path(app);
    const std::string hint = path == "help" || path.empty() ? "tsurphu" : "tsurphu " + path;
    message(reason);
    std::fputs(("Try '" + hint + " --help' for more information.\n").c_str(), stderr);
    return 2;
}

// Writes text to standard output as any data is written; returns the status.
int print(std::string_view text) {
    try {
        Output out;
        out << text;
        out.commit();
        return 0;
    } catch (const query::pipe_closed&) {
        return 0;
    } catch (const query::failure& e) {
        message(e.what());
        return 1;
    }
}

// `tsurphu help [COMMAND...]`: the help of the program or of one command.
void add_help_command(CLI::App& app) {
    CLI::App* cmd = app.add_subcommand("help", "Show the help of the program or of a command");
    auto names = std::make_shared<std::vector<std::string>>();
    cmd->add_option("COMMAND", *names, "Command (and subcommand) to describe")
        ->type_name("");
    cmd->footer("'tsurphu help terms' explains the words of the calendar.");
    cmd->callback([&app, names] {
        if (*names == std::vector<std::string>{"terms"}) {
            Output out;
            out << terms_text();
            out.commit();
            return;
        }
        const CLI::App* at = &app;
        std::string prev = "tsurphu";
        for (const std::string& n : *names) {
            const CLI::App* sub = nullptr;
            for (const CLI::App* s : at->get_subcommands([](const CLI::App*) { return true; }))
                if (s->get_name() == n) sub = s;
            if (sub == nullptr) throw query::usage_error("help: no command '" + n + "'");
            if (at != &app) prev += " " + at->get_name();
            at = sub;
        }
        Output out;
        // The program's own help straight from its formatter: app.help()
        // would describe the command chosen, which is `help`.
        out << (at == &app ? app.get_formatter()->make_help(&app, "tsurphu", CLI::AppFormatMode::Normal)
                           : at->help(prev));
        out.commit();
    });
}

// A standard stream that is closed would be taken by the next file opened
// (standard error written into an output file).  It is opened on /dev/null
// read-only instead: reads give end of input, writes fail as they would.
void keep_standard_streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0) continue;
        const int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

// Every option that takes a value refuses an empty one: a
// path, an address or a number left empty (an unset variable in a script)
// is a usage error, never taken for "absent" or for standard output.
void refuse_empty_values(CLI::App& app) {
    for (CLI::Option* opt : app.get_options()) {
        // A flag takes no value; an argument's own reading already refuses
        // an empty one, in its own words.
        if (opt->get_items_expected_max() == 0 || !opt->nonpositional()) continue;
        opt->check(
            [](const std::string& value) -> std::string {
                return value.empty() ? "an empty value is not allowed" : std::string();
            },
            "");
    }
    for (CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        refuse_empty_values(*sub);
}

void build(CLI::App& app, CommandContext& ctx) {
    app.name("tsurphu");
    // Help names each argument, never the parser's words for it; the usage
    // line already tells which are required.  Subcommands take the
    // formatter from here.
    app.get_formatter()->label("REQUIRED", "");
    app.get_formatter()->label("TEXT", "VALUE");
    app.description(
        "The Tibetan calendar of the Tsurphu tradition (epoch 1852).\n"
        "Without arguments: the interactive calculator.");
    app.set_version_flag("--version", "tsurphu " + std::string(tsurphu::version()),
                         "Show the version and exit");
    app.require_subcommand(1);
    app.footer(
        "Years 1853 to 9999. 'tsurphu help COMMAND' describes a command, 'tsurphu help terms' "
        "the words of the calendar.");
    add_date_command(app, ctx);
    add_western_command(app, ctx);
    add_month_command(app, ctx);
    add_year_command(app, ctx);
    add_losar_command(app, ctx);
    add_file_commands(app, ctx);
#ifdef TSURPHU_WITH_EXPORT
    add_export_commands(app, ctx);
#endif
#ifdef TSURPHU_WITH_PRINT
    add_print_command(app, ctx);
#endif
#ifdef TSURPHU_WITH_SERVE
    add_serve_command(app, ctx);
#endif
    add_help_command(app);
    refuse_empty_values(app);
}

}  // namespace

tsurphu::Options CommandContext::options() const {
    tsurphu::Options o;
    o.tradition = tradition;
    return o;
}

void add_tradition_option(CLI::App& cmd, CommandContext& ctx) {
    cmd.add_option_function<std::string>(
           "--tradition",
           [&ctx](const std::string& text) { ctx.tradition = *tsurphu::parse_tradition(text); },
           "Reckoning: tsurphu or phugpa (default: TSURPHU_TRADITION, else tsurphu)")
        ->type_name("tsurphu|phugpa")
        ->check(
            [](const std::string& text) -> std::string {
                if (tsurphu::parse_tradition(text)) return {};
                return "unknown tradition '" + text + "' (use tsurphu or phugpa)" +
                       query::did_you_mean(text, {"tsurphu", "phugpa"});
            },
            "");
}

void add_output_option(CLI::App& cmd, CommandContext& ctx) {
    cmd.add_option("-o,--output", ctx.output_path,
                   "Write to FILE (whole or not at all) instead of standard output")
        ->type_name("FILE");
}

void add_monday_option(CLI::App& cmd, CommandContext& ctx) {
    cmd.add_flag("--monday", ctx.monday, "Begin the weeks on Monday (default: Sunday)");
}

void add_json_option(CLI::App& cmd, CommandContext& ctx) {
    cmd.add_flag("--json", ctx.json, "Machine output: JSON on standard output");
}

int run_commands(int argc, const char* const* argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a reader that goes away shows as EPIPE
    // A command ended by a signal leaves no temporary file, as the menu.
    ending_signals::watch();
    keep_standard_streams();
    CommandContext ctx;
    CLI::App app;
    build(app, ctx);
    try {
        // The default a person sets once; --tradition goes before it.
        if (const char* t = std::getenv("TSURPHU_TRADITION"); t != nullptr && *t != '\0') {
            const std::optional<tsurphu::Tradition> named = tsurphu::parse_tradition(t);
            if (!named)
                throw query::usage_error("TSURPHU_TRADITION: unknown tradition '" + std::string(t) +
                                  "' (use tsurphu or phugpa)");
            ctx.tradition = *named;
        }
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::CallForHelp&) {
        return print(app.help());
    } catch (const CLI::CallForAllHelp&) {
        return print(app.help("", CLI::AppFormatMode::All));
    } catch (const CLI::CallForVersion& e) {
        return print(std::string(e.what()) + "\n");
    } catch (const CLI::ParseError& e) {
        // Before any command, the program takes only --help and --version:
        // anything else names no command, or no option of the program.
        if (const std::string unknown = unknown_command(app, argc, argv); !unknown.empty())
            return usage(app, unknown);
        if (command_path(app).empty() && argc > 1)
            return usage(app, std::string(argv[1][0] == '-' ? "unknown option '" : "unknown command '") +
                                  argv[1] + "'");
        return usage(app, e.what());
    } catch (const query::usage_error& e) {
        return usage(app, e.what());
    } catch (const tsurphu::range_error& e) {
        return usage(app, e.what());
    } catch (const tsurphu::date_error& e) {
        return usage(app, e.what());
    } catch (const query::pipe_closed&) {
        return 0;
    } catch (const query::failure& e) {
        message(e.what());
        return 1;
    } catch (const std::exception& e) {
        message(e.what());
        return 1;
    }
}

}  // namespace cli
