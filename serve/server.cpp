// SPDX-License-Identifier: MIT
#include "serve/server.h"

#include <httplib.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include <tsurphu/calendar.h>

#include "cli/dates.h"
#include "cli/errors.h"
#include "formats/day_json.h"
#include "output/escaped.h"
#include "serve/routes.h"
#include "serve/target.h"

namespace serve {

namespace {

using namespace std::chrono;
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

constexpr const char* allowed_methods = "GET, HEAD";

// One line on standard error in one write, so that threads' lines do not
// mix.
void say(const std::string& line) {
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(2, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

uint64_t fnv1a(uint64_t h, std::string_view text) {
    for (const char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h ^ 0xff;  // a separator between the parts
}

std::string etag_of(const Request& req, const std::string& authority, Lifetime lifetime,
                    const year_month_day& today) {
    uint64_t h = 0xcbf29ce484222325ull;
    h = fnv1a(h, tsurphu::version());
    h = fnv1a(h, req.target);
    h = fnv1a(h, authority);
    if (lifetime == Lifetime::today) h = fnv1a(h, formats::iso_date(today));
    static constexpr char digits[] = "0123456789abcdef";
    std::string tag = "\"";
    for (int shift = 60; shift >= 0; shift -= 4) tag += digits[(h >> shift) & 0xFu];
    return tag + "\"";
}

// Whether If-None-Match names `tag` (or is "*").
bool matches(const std::string& if_none_match, const std::string& tag) {
    if (if_none_match.empty()) return false;
    if (if_none_match == "*") return true;
    size_t at = 0;
    while (at < if_none_match.size()) {
        size_t end = if_none_match.find(',', at);
        if (end == std::string::npos) end = if_none_match.size();
        std::string_view one(if_none_match.data() + at, end - at);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        if (one.substr(0, 2) == "W/") one.remove_prefix(2);
        if (one == tag) return true;
        at = end + 1;
    }
    return false;
}

// The Host header when it is a host name or address with a port, else the
// address listened on.
std::string authority_of(const Request& req, const std::string& fallback) {
    const std::string host = req.get_header_value("Host");
    if (host.empty() || host.size() > 255) return fallback;
    for (const char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
            return fallback;
    return host;
}

void put(Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.type.c_str());
    if (reply.lifetime == Lifetime::none) res.set_header("Cache-Control", "no-cache");
}

// The start of the request being answered on this thread, for its log
// line; unset for one refused before it reached the routes.
thread_local std::optional<steady_clock::time_point> started;

struct Service {
    const Settings& settings;
    std::string address;  // listened on, "host:port"
    std::optional<int64_t> fixed_stamp;  // SOURCE_DATE_EPOCH

    // The feed's time stamp: SOURCE_DATE_EPOCH, else the start of today
    // (UTC), so that every server gives the same bytes on the same day.
    int64_t stamp(const year_month_day& today) const {
        if (fixed_stamp) return *fixed_stamp;
        return duration_cast<seconds>(sys_days{today}.time_since_epoch()).count();
    }

    HandlerResponse screen(const Request& req, Response& res) const {
        started = steady_clock::now();
        // Range is ignored: every reply is the whole body with 200, as
        // HTTP allows, so that no request can make a reply larger than the
        // body (a header of many overlapping ranges would repeat it).  The
        // library has parsed the ranges into this request, which it owns
        // and hands to the handlers as const.
        const_cast<Request&>(req).ranges.clear();
        if (req.method != "GET" && req.method != "HEAD") {
            // Refused before any body is read; the connection closes, so
            // that an unread body is not taken for the next request.
            put(res, error_reply(405, "method " + req.method + " not allowed (use GET or HEAD)"));
            res.set_header("Allow", allowed_methods);
            res.set_header("Connection", "close");
            return HandlerResponse::Handled;
        }
        if (req.target.size() > max_target) {
            put(res, error_reply(414, "the request target is longer than " +
                                          std::to_string(max_target) + " bytes"));
            return HandlerResponse::Handled;
        }
        size_t bytes = 0;
        for (const auto& [name, value] : req.headers) bytes += name.size() + value.size() + 4;
        if (req.headers.size() > max_header_count || bytes > max_header_bytes) {
            put(res, error_reply(431, "the request's headers are larger than " +
                                          std::to_string(max_header_bytes) + " bytes or " +
                                          std::to_string(max_header_count) + " lines"));
            return HandlerResponse::Handled;
        }
        return HandlerResponse::Unhandled;
    }

    void get(const Request& req, Response& res) const {
        Target target;
        try {
            target = parse_target(req.target);
        } catch (const bad_request& e) {
            put(res, error_reply(400, e.what()));
            return;
        }
        RequestContext context;
        context.today = cli::today();
        context.stamp = stamp(context.today);
        context.authority = authority_of(req, address);
        const Reply reply = answer(target, context);
        put(res, reply);
        if (reply.lifetime == Lifetime::none) return;
        const std::string tag = etag_of(req, context.authority, reply.lifetime, context.today);
        res.set_header("ETag", tag);
        res.set_header("Cache-Control", reply.lifetime == Lifetime::today
                                             ? "public, max-age=300"
                                             : "public, max-age=604800");
        if (matches(req.get_header_value("If-None-Match"), tag)) {
            res.status = 304;
            res.body.clear();
        }
    }

    // The library's own refusals (a request it cannot read, a method
    // without a route) get the routes' form; a route's own error is kept.
    HandlerResponse error(const Request& req, Response& res) const {
        if (!res.body.empty()) return HandlerResponse::Unhandled;
        const bool get = req.method == "GET" || req.method == "HEAD";
        if (res.status == 400 && get && !req.target.empty()) {
            // The request line was read: a header line was too long.
            put(res, error_reply(431, "a request header line is too long"));
        } else if (res.status == 414) {
            put(res, error_reply(414, "the request target is too long"));
        } else if (res.status == 413) {
            put(res, error_reply(413, "the request body is larger than " +
                                          std::to_string(max_body) + " bytes"));
        } else {
            put(res, error_reply(res.status, "the request could not be read"));
        }
        return HandlerResponse::Handled;
    }

    void log(const Request& req, const Response& res) const {
        if (settings.quiet) return;
        // A long target is cut: the line stays short whatever was sent.
        constexpr size_t logged_target = 256;
        std::string target = escaped(std::string_view(req.target).substr(0, logged_target), Escape::log);
        if (req.target.size() > logged_target) target += "...";
        std::string line = escaped(req.method.empty() ? "-" : req.method, Escape::log) + " " +
                           (req.target.empty() ? "-" : target) + " " +
                           std::to_string(res.status) + " " +
                           std::to_string(req.method == "HEAD" ? 0 : res.body.size()) + " ";
        if (started) {
            line += std::to_string(
                duration_cast<microseconds>(steady_clock::now() - *started).count());
            started.reset();
        } else {
            line += "-";
        }
        say(line);
    }
};

}  // namespace

int default_threads() {
    // A thread keeps its connection for as long as the client keeps it
    // open, and mostly waits on it: several per processor.
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(8 * processors, 16, max_threads);
}

int run(const Settings& settings) {
    // The signals are taken by one thread, which stops the listener; the
    // threads the server starts inherit the mask.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    Service service{settings, {}, std::nullopt};
    try {
        const int64_t epoch = cli::epoch_seconds(std::getenv("SOURCE_DATE_EPOCH"), -1);
        if (epoch >= 0) service.fixed_stamp = epoch;
    } catch (const cli::usage_error& e) {
        say(std::string("tsurphu: ") + escaped(e.what(), Escape::message));
        say("Try 'tsurphu serve --help' for more information.");
        return 2;
    }

    httplib::Server server;
    const int threads = settings.threads > 0 ? settings.threads : default_threads();
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server.set_default_headers({
        {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'"},
        {"X-Content-Type-Options", "nosniff"},
    });
    // Headers and body go out in separate writes: without this, each
    // response would wait for the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_max_count(1000);
    server.set_keep_alive_timeout(5);
    server.set_payload_max_length(max_body);
    server.set_pre_routing_handler(
        [&service](const Request& req, Response& res) { return service.screen(req, res); });
    server.Get(".*", [&service](const Request& req, Response& res) { service.get(req, res); });
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [&service](const Request& req, Response& res) { return service.error(req, res); }));
    server.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        put(res, error_reply(500, "the server failed to answer"));
    });
    server.set_logger(
        [&service](const Request& req, const Response& res) { service.log(req, res); });

    int port = settings.port;
    errno = 0;
    const bool bound = port == 0 ? (port = server.bind_to_any_port(settings.host)) > 0
                                 : server.bind_to_port(settings.host, port);
    if (!bound) {
        const int err = errno;
        say("tsurphu: cannot listen on " + listen_text(settings.host, settings.port) +
            (err != 0 ? std::string(": ") + std::strerror(err) : std::string()));
        return 1;
    }
    service.address = listen_text(settings.host, port);
    say("tsurphu: serving on http://" + service.address + "/");

    std::atomic<bool> done{false}, stopped{false};
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stop_signals, &sig);
        if (done) return;
        stopped = true;
        // A signal before the listener runs waits for it.
        while (!server.is_running() && !done) std::this_thread::sleep_for(milliseconds(10));
        server.stop();
    });
    const bool listened = server.listen_after_bind();
    done = true;
    if (stopper.joinable()) {
        // Wakes the stopper if the listener ended by itself.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    if (!listened && !stopped) {
        say("tsurphu: the listener on " + service.address + " failed");
        return 1;
    }
    return 0;
}

}  // namespace serve
