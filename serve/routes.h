// SPDX-License-Identifier: MIT
// What the server answers for a GET (or HEAD) of a target: the routes, each
// a thin front end over the answers the commands give too
// (query/answers.h), the export's events (export/writers.h) and the
// printable year's pieces (print/), so that each route gives what its
// command gives.
//
//   /api/v1/day/YYYY-MM-DD|today   ?tradition=&lang=    date --json
//   /api/v1/western/YEAR/MONTH/DAY ?kind=&tradition=    western --json
//   /api/v1/month/YYYY-MM          ?tradition=          month --json
//   /api/v1/losar                  ?from=&to=&tradition= losar --json
//   /feeds/observances.ics         ?tradition=&lang=&from=&to=&only=   export events
//   /, /month/YYYY-MM, /year/YYYY, /day/YYYY-MM-DD|today  ?tradition=&lang=   pages
//   /month?year=&month=&tradition=&lang=   303 to the month's page (the pages' jump)
//   /api/v1/openapi.json, /healthz, /robots.txt
//
// A bad date or parameter is a 400 whose reason is the one the command
// gives, {"error": ...} for the API and the feed, an HTML page for the
// pages; an unknown path is a 404 (JSON under /api/, else a page).
// Nothing here reads or writes a file or knows of sockets.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "serve/target.h"

namespace serve {

// How long a reply may be kept.
enum class Lifetime {
    fixed,  // the same for this version of the program, whatever the day
    today,  // depends on today's date: it changes at midnight
    none,   // an error
};

struct Reply {
    int status = 200;
    std::string type;  // Content-Type
    std::string body;
    Lifetime lifetime = Lifetime::fixed;
    std::string location;  // of a redirect (303)
};

struct RequestContext {
    // Today in the server's time zone.
    std::chrono::year_month_day today{};
    // The DTSTAMP of the feed's events, seconds since 1970.
    int64_t stamp = 0;
    // "host:port" the client reached the server by, for the pages' absolute
    // links (the feed's webcal:// form); already checked to be a host.
    std::string authority;
    // "http" or "https": the scheme of those links.
    std::string scheme = "http";
};

// The most days one feed may span: ten years.
inline constexpr int32_t max_feed_days = 3660;
// The most New Years one losar reply may give.
inline constexpr int32_t max_losar_years = 10;

Reply answer(const Target& target, const RequestContext& context);

// The reply for a target that could not be read, or a path or method the
// server does not have: {"error": reason}, or an HTML page saying it.
Reply error_reply(int status, std::string_view reason, bool html = false);

}  // namespace serve
