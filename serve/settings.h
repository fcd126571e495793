// SPDX-License-Identifier: MIT
// The server's settings and how its command line gives them: one reading
// for `tsurphu serve`, which checks them before it starts the server, and
// for the server program, which it starts with them (cli/serve_command.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace serve {

struct Settings {
    std::string host = "127.0.0.1";  // a numeric IPv4 or IPv6 address, or a name
    int32_t port = 8080;             // 0: any free port (the first line on standard error names it)
    int32_t threads = 0;             // event loops; 0: server.h's default_threads()
    int32_t per_client = 0;          // connections open from one address; 0: default_per_client
    // --public-url: the scheme and "host[:port]" of links to the server
    // (behind a proxy), empty for the request's own.
    std::string public_scheme, public_authority;
    bool quiet = false;              // no line per request on standard error
};

inline constexpr int32_t max_threads = 256;
inline constexpr int32_t default_per_client = 64;
inline constexpr int32_t max_per_client = 100000;

// "HOST:PORT", "[IPV6]:PORT" or ":PORT" (the default host); the port 0 to
// 65535.  Throws query::usage_error naming what is wrong.
void parse_listen(std::string_view text, Settings& settings);

// 1 to max_threads.  Throws query::usage_error.
int32_t parse_threads(std::string_view text);

// 1 to max_per_client.  Throws query::usage_error.
int32_t parse_per_client(std::string_view text);

// "http://HOST[:PORT]" or "https://HOST[:PORT]", nothing after.  Throws
// query::usage_error.
void parse_public_url(std::string_view text, Settings& settings);

// The arguments that give `settings` to the server program, after its name:
// "--listen", "HOST:PORT", then those of the other settings that are set.
std::vector<std::string> arguments(const Settings& settings);

// "127.0.0.1:8080", "[::1]:8080".
std::string listen_text(std::string_view host, int32_t port);

}  // namespace serve
