// SPDX-License-Identifier: MIT
// tsurphu-serve: the server program that `tsurphu serve` becomes
// (cli/serve_command.cpp), with the options that command has checked:
// tsurphu-serve [--listen HOST:PORT] [--threads N] [--per-client N]
// [--public-url URL] [--quiet].
#include <cstdio>
#include <string>
#include <string_view>

#include "output/escaped.h"
#include "query/errors.h"
#include "serve/server.h"
#include "serve/settings.h"

using namespace tsurphu::output;

// Reads the command line into Settings and runs the server with them, returning its result as the
// exit status. Each value goes through its parser in serve, and a usage_error from there or from
// an unknown argument is printed on standard error and ends the program with status 2 before the
// server starts.
int main(int argc, char** argv) {
    serve::Settings settings;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (arg == "--quiet") {
                settings.quiet = true;
            } else if ((arg == "--listen" || arg == "--threads" || arg == "--per-client" ||
                        arg == "--public-url") &&
                       i + 1 < argc) {
                // Takes the next argument and steps over it. An option standing last, without a
                // value, does not get here and is reported as unknown.
                const std::string_view value = argv[++i];
                if (arg == "--listen") serve::parse_listen(value, settings);
                else if (arg == "--threads") settings.threads = serve::parse_threads(value);
                else if (arg == "--per-client") settings.per_client = serve::parse_per_client(value);
                else serve::parse_public_url(value, settings);
            } else {
                throw query::usage_error("unknown argument '" + std::string(arg) +
                                       "' (run 'tsurphu serve')");
            }
        }
    } catch (const query::usage_error& e) {
        std::fprintf(stderr, "tsurphu: %s\nTry 'tsurphu serve --help' for more information.\n",
                     escaped(e.what(), Escape::message).c_str());
        return 2;
    }
    return serve::run(settings);
}
