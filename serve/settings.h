// SPDX-License-Identifier: MIT
// The server's settings and how its command line gives them: one reading
// for `tsurphu serve`, which checks them before it starts the server, and
// for the server program, which it starts with them (serve_command.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace serve {

struct Settings {
    std::string host = "127.0.0.1";  // a numeric IPv4 or IPv6 address, or a name
    int32_t port = 8080;             // 0: any free port (the first line on standard error names it)
    int32_t threads = 0;             // connections served at once; 0: server.h's default_threads()
    bool quiet = false;              // no line per request on standard error
};

inline constexpr int32_t max_threads = 256;

// "HOST:PORT", "[IPV6]:PORT" or ":PORT" (the default host); the port 0 to
// 65535.  Throws cli::usage_error naming what is wrong.
void parse_listen(std::string_view text, Settings& settings);

// 1 to max_threads.  Throws cli::usage_error.
int32_t parse_threads(std::string_view text);

// The arguments that give `settings` to the server program, after its name:
// "--listen", "HOST:PORT", "--threads", "N" and "--quiet" when quiet.
std::vector<std::string> arguments(const Settings& settings);

// "127.0.0.1:8080", "[::1]:8080".
std::string listen_text(std::string_view host, int32_t port);

}  // namespace serve
