// SPDX-License-Identifier: MIT
// A route's reply made ready to send, once, and kept: its bytes as they
// are and gzip-compressed, each with its own ETag (a hash of those bytes)
// and its header lines, so that answering it again is a lookup and a
// write.
//
//   - Every header block: Content-Security-Policy (no script, no fetch,
//     inline style only), X-Content-Type-Options: nosniff, and
//     Access-Control-Allow-Origin: * for the API (read-only, no cookies).
//   - A reply that may be compressed carries Vary: Accept-Encoding in both
//     forms, so that a shared cache keeps them apart.
//   - gzip at a moderate level, only where it makes the body smaller; no
//     Brotli (its cost at a useful quality is many times gzip's).
//   - A 304 carries the ETag, Cache-Control and Vary, and no body length.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "serve/routes.h"

namespace serve {

inline constexpr int gzip_level = 5;
// Smaller bodies go as they are: compressing them saves less than it costs.
inline constexpr size_t min_compressed = 512;

struct Representation {
    std::string body;
    std::string etag;      // "\"16 hex digits\"", empty for an error
    std::string head;      // the header lines after Date, each ending CRLF
    std::string head_304;  // the same for a 304
};

struct Prepared {
    int status = 200;
    Representation plain;
    std::optional<Representation> gzip;
    // The memory it holds, for the cache's bound.
    size_t bytes() const;
};

// `extra`: more header lines, each ending CRLF (Allow for a 405).
Prepared prepare(Reply reply, bool cors, std::string_view extra = {});

// Whether Accept-Encoding takes gzip (gzip, x-gzip or *, not at q=0).
bool accepts_gzip(std::string_view accept_encoding);

// Whether If-None-Match names `tag` (or is "*"); weak tags compare as
// strong ones (a 304 is the weak comparison).
bool matches(std::string_view if_none_match, std::string_view tag);

// `bytes` in gzip's format at gzip_level.
std::string gzipped(std::string_view bytes);

// The tag of these bytes.
std::string etag_of(std::string_view bytes);

// "OK", "Not Found", ...
std::string_view reason_phrase(int status);

// "Sun, 06 Nov 1994 08:49:37 GMT".
std::string http_date(std::time_t t);

}  // namespace serve
