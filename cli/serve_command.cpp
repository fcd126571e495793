// SPDX-License-Identifier: MIT
// `tsurphu serve`: the calendar over HTTP.  The command checks its
// options as every command does, then becomes the server program
// (tsurphu-serve, serve/main.cpp) with them: the server links the HTTP
// library and what it brings (TLS, compression), which the other commands
// would otherwise load on every start.  The process stays the same, so a
// service manager's signals reach the server.
//
// The server program is looked for beside the running program (the build
// folder), then in ../libexec/tsurphu/ from it (an installed tree).
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/program_folder.h"
#include "query/dates.h"
#include "serve/settings.h"

namespace {

struct ServeArgs {
    std::string listen, threads, per_client, public_url;
    bool quiet = false;
};

[[noreturn]] void become_server(const serve::Settings& settings) {
    const std::string folder = cli::program_folder();
    std::vector<std::string> args{"tsurphu-serve"};
    for (std::string& a : serve::arguments(settings)) args.push_back(std::move(a));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (const std::string& candidate :
         {folder + "tsurphu-serve", folder + "../libexec/tsurphu/tsurphu-serve"}) {
        if (folder.empty()) break;
        ::execv(candidate.c_str(), argv.data());
        if (errno != ENOENT) throw query::system_failure(candidate, errno);
    }
    throw query::failure("the server program tsurphu-serve is not installed beside " +
                       (folder.empty() ? std::string("this program") : folder));
}

}  // namespace

void add_serve_command(CLI::App& app, cli::CommandContext&) {
    CLI::App* cmd = app.add_subcommand(
        "serve", "Serve the calendar over HTTP: a JSON API, iCalendar feeds and web pages");
    auto args = std::make_shared<ServeArgs>();
    cmd->add_option("--listen", args->listen,
                    "Address and port to listen on (default 127.0.0.1:8080; port 0: any free port)")
        ->type_name("HOST:PORT");
    cmd->add_option("--threads", args->threads,
                    "Threads answering requests, 1 to 256 (default: one per processor)")
        ->type_name("N");
    cmd->add_option("--per-client", args->per_client,
                    "Connections open at once from one address, 1 to 100000 (default 64); "
                    "raise it behind a proxy on the same host")
        ->type_name("N");
    cmd->add_option("--public-url", args->public_url,
                    "The scheme and host of the pages' absolute links, behind a proxy "
                    "(default: the request's Host over http)")
        ->type_name("URL");
    cmd->add_flag("--quiet", args->quiet, "No line per request on standard error");
    cmd->footer(
        "Routes: /api/v1/day/YYYY-MM-DD, /api/v1/western/YEAR/MONTH/DAY, /api/v1/month/YYYY-MM,\n"
        "/api/v1/losar, /feeds/observances.ics, and the pages /, /month/YYYY-MM, /year/YYYY,\n"
        "/day/YYYY-MM-DD (see man tsurphu). SIGINT or SIGTERM stops the server once the\n"
        "requests being answered are done.");
    cmd->callback([args] {
        serve::Settings settings;
        if (!args->listen.empty()) serve::parse_listen(args->listen, settings);
        if (!args->threads.empty()) settings.threads = serve::parse_threads(args->threads);
        if (!args->per_client.empty()) settings.per_client = serve::parse_per_client(args->per_client);
        if (!args->public_url.empty()) serve::parse_public_url(args->public_url, settings);
        settings.quiet = args->quiet;
        // The server reads SOURCE_DATE_EPOCH for its feeds' time stamps; a
        // bad one is a usage error of the command, before the server starts.
        query::epoch_seconds(std::getenv("SOURCE_DATE_EPOCH"), -1);
        become_server(settings);
    });
}
