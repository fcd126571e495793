// SPDX-License-Identifier: MIT
// The event loops and their connections (Boost.Asio, with Boost.Beast's
// parser for the request heads).  Each loop is one thread with its own
// connections and its own responder (responder.h); the listener hands
// each accepted connection to the next loop.
//
// A connection reads a request head, answers it, writes the answer, and
// reads the next one: pipelined requests are answered in order.  Its
// deadlines are per phase, not per read: idle_seconds for the first byte
// of a request after the last answer, head_seconds for the whole head
// from that byte on, write_seconds to take an answer.  Past a deadline
// the connection is closed.  A request with a body, or any method but
// GET and HEAD, is answered and the connection closed (the body is never
// taken for a request); so is every request once the server is stopping.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "serve/responder.h"

namespace serve {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

inline constexpr int idle_seconds = 5;
inline constexpr int head_seconds = 10;
inline constexpr int write_seconds = 20;

// The connections open now, from each address and in all, within caps.
class ConnectionCounts {
  public:
    ConnectionCounts(int per_client, int total) : per_client_(per_client), total_cap_(total) {}
    // Whether one more from `client` is allowed; if so, it is counted.
    bool take(const asio::ip::address& client);
    void give(const asio::ip::address& client);

  private:
    std::mutex mutex_;
    std::map<asio::ip::address, int> open_;
    int total_ = 0;
    const int per_client_, total_cap_;
};

// One line on standard error in one write, so that threads' lines do not
// mix.
void say(std::string_view line);

class Connection;

// What every loop shares.
struct Shared {
    Service service;
    bool quiet = false;
    size_t cache_bytes = 0;  // for each loop's responder
    std::atomic<bool> stopping{false};
    ConnectionCounts* counts = nullptr;
};

class Loop {
  private:
    friend class Connection;
    // First, so that they outlive the loop's handlers, which io destroys.
    Shared& shared_;
    Responder responder_;
    std::unordered_set<Connection*> connections_;

  public:
    explicit Loop(Shared& shared);
    asio::io_context io{1};

    // Takes a connection accepted for this loop (counted in `counts`).
    void adopt(tcp::socket socket, const asio::ip::address& client);
    // Closes what is idle; the rest closes once answered.  Run on the loop.
    void stop();

  private:
    // The second's Date header, the time of its log lines, and today.
    void tick();
    void sweep();

    asio::steady_timer sweeper_;
    std::time_t second_ = -1;
    std::string date_line_, log_time_;
    std::chrono::year_month_day today_{};
};

}  // namespace serve
