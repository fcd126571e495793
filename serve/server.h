// SPDX-License-Identifier: MIT
// The HTTP server: event loops (connection.h) around the routes
// (routes.h), with what every response carries and the limits on what a
// client may send.
//
//   - GET and HEAD on every route; another method is a 405 with Allow, and
//     the connection closes.  A body on GET or HEAD is a 400, and closes.
//   - Every response has Date; a route's has an ETag of its bytes in the
//     encoding sent (gzip or none, Vary: Accept-Encoding), answered 304 on
//     If-None-Match, and a Cache-Control of a week, or of five minutes for
//     what depends on today.  Range is not honoured: the whole body, 200.
//   - Limits: a request target of at most max_target bytes (414), headers
//     of at most max_header_bytes in all and max_header_count lines (431);
//     deadlines for a whole head and for an idle connection; connections
//     from one address and in all capped, beyond which a new one gets a
//     503 and is closed at once.
//   - One line per request on standard error unless quiet: the time (UTC),
//     the client, the request line, status, bytes of body, microseconds
//     (client text escaped).
//   - SIGINT and SIGTERM stop the listener; the requests being answered
//     are finished, then run() returns 0.  SIGHUP changes nothing (the log
//     is standard error, which the service manager holds).
#pragma once

#include <cstddef>

#include "serve/settings.h"

namespace serve {

inline constexpr size_t max_target = 2048;
inline constexpr size_t max_header_bytes = 8192;
inline constexpr size_t max_header_count = 64;
// Connections open at once in all (fewer where the open files allow
// fewer).
inline constexpr int max_connections = 10000;
// The memory the loops may keep answers in, shared out among them.
inline constexpr size_t cache_bytes = 64u << 20;

// The event loops without --threads: one per processor this process may
// use (output/worker_count.h: TSURPHU_JOBS, the affinity mask, the
// cgroup quota), at most max_threads.
int default_threads();

// Serves until SIGINT or SIGTERM.  Returns the exit status: 0 after a
// signal, 1 when the address cannot be listened on (with a message on
// standard error).
int run(const Settings& settings);

}  // namespace serve
