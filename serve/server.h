// SPDX-License-Identifier: MIT
// The HTTP server: cpp-httplib's listener and threads around the routes
// (routes.h), with what every response carries and the limits on what a
// client may send.
//
//   - GET and HEAD on every route; any other method is a 405 with Allow.
//   - Every response: Content-Security-Policy (no script, no fetch, inline
//     style only) and X-Content-Type-Options: nosniff.  A route's reply has
//     an ETag made of the program's version and the request (and of today's
//     date for what depends on it), answered 304 on If-None-Match, and a
//     Cache-Control of a week, or of five minutes for what depends on today.
//   - Limits: a request target of at most max_target bytes (414), headers of
//     at most max_header_bytes in all and max_header_count lines (431), a
//     body of at most max_body bytes (413), five seconds to send a request.
//   - One line per request on standard error unless quiet: method, target,
//     status, bytes of body, microseconds (client text escaped).
//   - SIGINT and SIGTERM stop the listener; the requests being answered
//     are finished, then run() returns 0.
#pragma once

#include <cstddef>

#include "serve/settings.h"

namespace serve {

inline constexpr size_t max_target = 2048;
inline constexpr size_t max_header_bytes = 8192;
inline constexpr size_t max_header_count = 64;
inline constexpr size_t max_body = 64 * 1024;

// The threads without --threads: eight per processor, 16 to max_threads.
// Each serves one connection at a time, for as long as it is kept open.
int default_threads();

// Serves until SIGINT or SIGTERM.  Returns the exit status: 0 after a
// signal, 1 when the address cannot be listened on (with a message on
// standard error).
int run(const Settings& settings);

}  // namespace serve
