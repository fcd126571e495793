// SPDX-License-Identifier: MIT
// The commands of `tsurphu ARGS...` and how a front-end folder adds its own.
//
// The program with no argument runs the interactive menu; with any argument
// it parses the command line with CLI11 (cli/commands.cpp) and runs one
// command.  Each command is a CLI11 subcommand whose callback does the
// work; it runs after the whole line has been parsed.
//
// The commands of the front ends that can be left out of the build
// (export/, print/, serve/) live here too (export_command.cpp,
// observances_command.cpp, print_command.cpp, serve_command.cpp), over
// the libraries of their folders:
//
//   1. cli/CMakeLists.txt adds a front end's command sources to the
//      commands' target when the front end is built, and defines
//      TSURPHU_WITH_EXPORT, TSURPHU_WITH_PRINT or TSURPHU_WITH_SERVE for
//      the dispatcher; the folder's CMakeLists.txt links what they need:
//
//          target_link_libraries(tsurphu_commands PRIVATE tsurphu_exports)
//
//   2. One of those sources defines the front end's registration function
//      declared below, which the dispatcher calls.
//
// A registration function adds its subcommands to `app` and gives each one
// the shared options through the helpers below, for example:
//
//     void add_print_command(CLI::App& app, cli::CommandContext& ctx) {
//         CLI::App* cmd = app.add_subcommand("print", "The printable year as HTML");
//         auto year = std::make_shared<std::string>();
//         cmd->add_option("YEAR", *year, "Tibetan year")->required();
//         cli::add_tradition_option(*cmd, ctx);
//         cli::add_output_option(*cmd, ctx);
//         cmd->callback([&ctx, year] {
//             const int32_t y = query::parse_tibetan_year(*year);  // check first,
//             cli::Output out(ctx.output_path);                 // then write
//             out << "...";
//             out.commit();
//         });
//     }
//
// The conventions every command follows (errors.h, output.h): check the
// arguments before writing anything; throw usage_error for a bad argument
// (range_error and date_error from the library count as such); write data
// through cli::Output only, messages only through the dispatcher's error
// handling or cli::Progress; colour only where colour_wanted() says so.
#pragma once

#include <CLI/CLI.hpp>
#include <chrono>
#include <optional>
#include <string>

#include <tsurphu/calendar.h>

#include "cli/output.h"
#include "cli/terminal.h"
#include "query/dates.h"
#include "query/errors.h"

namespace cli {

// The settings of the command being run, filled in by the parser.
struct CommandContext {
    // --tradition (add_tradition_option): the tradition named.
    tsurphu::Tradition tradition = tsurphu::Tradition::tsurphu;
    // --output FILE (add_output_option): empty or "-" for standard output.
    std::string output_path;
    // --json (add_json_option).
    bool json = false;
    // --monday (add_monday_option): weeks begin on Monday, else Sunday.
    bool monday = false;

    // The first day of the week in grids.
    std::chrono::weekday week_start() const {
        return monday ? std::chrono::Monday : std::chrono::Sunday;
    }
    // --anniversaries FILE (cli/anniversaries_file.h): empty when not given.
    std::string anniversaries_path;
    // --lang en|bo (add_lang_option), when given.
    std::optional<tsurphu::Script> lang;
    // --lang en+bo, where a command takes it (add_lang_option's `both`).
    bool both_scripts = false;

    // The script of names: --lang, else the environment's (cli/lang.h).
    // Throws usage_error for a TSURPHU_LANG that names no script.
    tsurphu::Script script() const;

    // The library's options for this run.
    tsurphu::Options options() const;
};

// --tradition tsurphu|phugpa, default tsurphu, into ctx.tradition.
void add_tradition_option(CLI::App& cmd, CommandContext& ctx);
// --output FILE (-o), into ctx.output_path.
void add_output_option(CLI::App& cmd, CommandContext& ctx);
// --json, into ctx.json.
void add_json_option(CLI::App& cmd, CommandContext& ctx);
// --monday, into ctx.monday.
void add_monday_option(CLI::App& cmd, CommandContext& ctx);
// --lang en|bo, into ctx.lang; with `both`, also en+bo (ctx.both_scripts,
// and ctx.lang en).
void add_lang_option(CLI::App& cmd, CommandContext& ctx, bool both = false);

// Runs the program's command line (argc > 1); returns the exit status.
int run_commands(int argc, const char* const* argv);

}  // namespace cli

// Registration functions of the front ends that can be left out (see above).
void add_export_commands(CLI::App& app, cli::CommandContext& ctx);
void add_print_command(CLI::App& app, cli::CommandContext& ctx);
void add_serve_command(CLI::App& app, cli::CommandContext& ctx);
