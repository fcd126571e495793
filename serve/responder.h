// SPDX-License-Identifier: MIT
// What one request gets, without sockets: the target read, the route
// answered (routes.h), the reply made ready (representations.h) and kept
// for as long as it holds, that is until today changes; then the
// representation the client takes and whether it already has it.
//
// One responder per event loop (server.cpp), used by that loop alone: the
// cache needs no lock.  Its size is bounded; when full it starts again.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "serve/representations.h"

namespace serve {

// What every responder of a server shares.
struct Service {
    std::string address;  // listened on, "host:port", for links when Host is unusable
    // The scheme and authority of links to the server, when configured
    // (--public-url); else the request's Host over plain HTTP.
    std::string public_scheme, public_authority;
    std::optional<int64_t> fixed_stamp;  // SOURCE_DATE_EPOCH
};

struct RequestFacts {
    std::string_view target, host, accept_encoding, if_none_match;
};

struct Answer {
    std::shared_ptr<const Prepared> prepared;  // holds the bytes
    const Representation* chosen = nullptr;
    int status = 200;  // 304 when the client has the chosen one
};

class Responder {
  public:
    Responder(const Service& service, size_t cache_bytes);

    // A GET or HEAD of facts.target on `today`.
    Answer answer(const RequestFacts& facts, std::chrono::year_month_day today);

    // A refusal before any route (a 405, 414, 431, ...): never cached.
    static Answer refusal(int status, std::string_view reason, std::string_view extra = {});

  private:
    std::shared_ptr<const Prepared> make(std::string_view target, const RequestContext& context);

    const Service& service_;
    size_t limit_, held_ = 0;
    std::chrono::year_month_day day_{};
    std::unordered_map<std::string, std::shared_ptr<const Prepared>> cache_;
    std::string key_;
};

// The Host header when it is a host name or address with a port, else
// `fallback`.
std::string_view authority_of(std::string_view host, std::string_view fallback);

}  // namespace serve
