// SPDX-License-Identifier: MIT
#include "serve/server.h"

#include <sys/resource.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "output/escaped.h"
#include "output/worker_count.h"
#include "query/dates.h"
#include "query/errors.h"
#include "serve/connection.h"

using namespace tsurphu::output;

namespace serve {

namespace {

using boost::system::error_code;

// The open files the process may have, raised to the hard limit: each
// connection is one.
int open_files() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

// The refusal of a connection past a cap: written at once on a socket
// that has sent nothing yet, then closed.
constexpr std::string_view too_many =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\n"
    "Content-Length: 38\r\nRetry-After: 5\r\nConnection: close\r\n\r\n"
    "{\n  \"error\": \"too many connections\"\n}\n";

class Listener {
  public:
    Listener(Loop& home, std::vector<std::unique_ptr<Loop>>& loops, ConnectionCounts& counts)
        : acceptor_(home.io), retry_(home.io), loops_(loops), counts_(counts) {}

    // Binds and listens with the system's backlog; the error, if any.
    error_code open(const tcp::endpoint& at) {
        error_code ec;
        acceptor_.open(at.protocol(), ec);
        if (!ec) acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) acceptor_.bind(at, ec);
        if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
        return ec;
    }
    uint16_t port() const { return acceptor_.local_endpoint().port(); }

    void accept() {
        Loop& loop = *loops_[next_++ % loops_.size()];
        acceptor_.async_accept(loop.io, [this, &loop](const error_code& ec, tcp::socket socket) {
            if (ec == asio::error::operation_aborted) return;
            if (ec) {
                // Out of files or memory for a moment: try again shortly
                // rather than spin.
                retry_.expires_after(std::chrono::milliseconds(100));
                retry_.async_wait([this](const error_code& e) {
                    if (!e) accept();
                });
                return;
            }
            error_code e;
            const asio::ip::address client = socket.remote_endpoint(e).address();
            if (e) {
                // Gone already.
            } else if (counts_.take(client)) {
                loop.adopt(std::move(socket), client);
            } else {
                socket.non_blocking(true, e);
                socket.write_some(asio::buffer(too_many), e);
                socket.close(e);
            }
            accept();
        });
    }

    void close() {
        error_code ignored;
        acceptor_.close(ignored);
        retry_.cancel();
    }

  private:
    tcp::acceptor acceptor_;
    asio::steady_timer retry_;
    std::vector<std::unique_ptr<Loop>>& loops_;
    ConnectionCounts& counts_;
    size_t next_ = 0;
};

}  // namespace

int default_threads() {
    return worker_count(max_threads);
}

int run(const Settings& settings) {
    std::signal(SIGPIPE, SIG_IGN);
    auto shared = std::make_unique<Shared>();
    try {
        const int64_t epoch = query::epoch_seconds(std::getenv("SOURCE_DATE_EPOCH"), -1);
        if (epoch >= 0) shared->service.fixed_stamp = epoch;
    } catch (const query::usage_error& e) {
        say(std::string("tsurphu: ") + escaped(e.what(), Escape::message));
        say("Try 'tsurphu serve --help' for more information.");
        return 2;
    }
    shared->quiet = settings.quiet;
    shared->service.public_scheme = settings.public_scheme;
    shared->service.public_authority = settings.public_authority;
    const int threads = settings.threads > 0 ? settings.threads : default_threads();
    shared->cache_bytes = cache_bytes / static_cast<size_t>(threads);
    // Each connection is a file; some are kept for the rest.
    ConnectionCounts counts(settings.per_client > 0 ? settings.per_client : default_per_client,
                            std::max(16, std::min(max_connections, open_files() - 64)));
    shared->counts = &counts;

    std::vector<std::unique_ptr<Loop>> loops;
    for (int i = 0; i < threads; ++i) loops.push_back(std::make_unique<Loop>(*shared));
    Loop& home = *loops.front();

    Listener listener(home, loops, counts);
    error_code ec;
    const asio::ip::address host = asio::ip::make_address(settings.host, ec);
    tcp::endpoint at;
    if (!ec) {
        at = tcp::endpoint(host, static_cast<uint16_t>(settings.port));
    } else {
        tcp::resolver resolver(home.io);
        const auto found = resolver.resolve(settings.host, std::to_string(settings.port), ec);
        if (!ec && !found.empty()) at = *found.begin();
    }
    if (!ec) ec = listener.open(at);
    if (ec) {
        say("tsurphu: cannot listen on " + listen_text(settings.host, settings.port) + ": " +
            ec.message());
        return 1;
    }
    shared->service.address = listen_text(settings.host, listener.port());

    // The signals are caught before the address is announced: whoever
    // waits for the announcement may stop the server at once.
    asio::signal_set signals(home.io, SIGINT, SIGTERM, SIGHUP);
    std::function<void(const error_code&, int)> on_signal = [&](const error_code& e, int sig) {
        if (e) return;
        if (sig == SIGHUP) {
            // Nothing to reopen: the log is standard error.
            signals.async_wait(on_signal);
            return;
        }
        shared->stopping = true;
        listener.close();
        for (auto& loop : loops) asio::post(loop->io, [l = loop.get()] { l->stop(); });
    };
    signals.async_wait(on_signal);
    say("tsurphu: serving on http://" + shared->service.address + "/");
    listener.accept();

    std::vector<std::thread> others;
    for (size_t i = 1; i < loops.size(); ++i)
        others.emplace_back([l = loops[i].get()] { l->io.run(); });
    home.io.run();
    for (std::thread& t : others) t.join();
    return 0;
}

}  // namespace serve
