// SPDX-License-Identifier: MIT
#include "serve/settings.h"

#include "query/dates.h"
#include "query/errors.h"

namespace serve {

void parse_listen(std::string_view text, Settings& settings) {
    const auto bad = [&](const std::string& why) {
        return query::usage_error("--listen '" + std::string(text) + "': " + why);
    };
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) throw bad("give HOST:PORT");
    std::string_view host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
        if (host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos)
            throw bad("not an IPv6 address in brackets");
    } else if (host.find(':') != std::string_view::npos) {
        throw bad("write an IPv6 address in brackets, [::1]:8080");
    }
    for (const char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == ':'))
            throw bad("the host is not an address or a name");
    const std::string_view port = text.substr(colon + 1);
    settings.port = query::parse_number(port, "port", 0, 65535);
    if (!host.empty()) settings.host = std::string(host);
}

int32_t parse_threads(std::string_view text) {
    return query::parse_number(text, "--threads", 1, max_threads);
}

int32_t parse_per_client(std::string_view text) {
    return query::parse_number(text, "--per-client", 1, max_per_client);
}

void parse_public_url(std::string_view text, Settings& settings) {
    const auto bad = [&](const std::string& why) {
        return query::usage_error("--public-url '" + std::string(text) + "': " + why);
    };
    const size_t colon = text.find("://");
    const std::string_view scheme = text.substr(0, colon);
    if (colon == std::string_view::npos || (scheme != "http" && scheme != "https"))
        throw bad("give http://HOST or https://HOST");
    std::string_view authority = text.substr(colon + 3);
    if (!authority.empty() && authority.back() == '/') authority.remove_suffix(1);
    if (authority.empty() || authority.size() > 255) throw bad("give the host");
    for (const char c : authority)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
            throw bad("only a host and a port, no path");
    settings.public_scheme = std::string(scheme);
    settings.public_authority = std::string(authority);
}

std::string listen_text(std::string_view host, int32_t port) {
    const bool v6 = host.find(':') != std::string_view::npos;
    std::string text;
    if (v6) text += '[';
    text += host;
    if (v6) text += ']';
    text += ':';
    text += std::to_string(port);
    return text;
}

std::vector<std::string> arguments(const Settings& settings) {
    std::vector<std::string> args{"--listen", listen_text(settings.host, settings.port)};
    if (settings.threads > 0) {
        args.push_back("--threads");
        args.push_back(std::to_string(settings.threads));
    }
    if (settings.per_client > 0) {
        args.push_back("--per-client");
        args.push_back(std::to_string(settings.per_client));
    }
    if (!settings.public_authority.empty()) {
        args.push_back("--public-url");
        args.push_back(settings.public_scheme + "://" + settings.public_authority);
    }
    if (settings.quiet) args.push_back("--quiet");
    return args;
}

}  // namespace serve
