// SPDX-License-Identifier: MIT
#include "serve/responder.h"

#include "serve/target.h"

namespace serve {

using namespace std::chrono;

// Answers requests from a cache of prepared replies that lasts for one civil day. answer() looks
// up the target and authority, has make() build what is missing, then picks the plain form, the
// gzip form or a 304 by the request's headers; refusal() goes past the cache. answer() changes the
// cache, its size, the day and the key buffer without taking a lock, so calls on one object must
// not overlap.
Responder::Responder(const Service& service, size_t cache_bytes)
    : service_(service), limit_(cache_bytes) {}

// One character outside the set rejects the whole host: "example.org:8080" passes, "a_b" gives the
// fallback. The result is a view of one of the arguments and lives no longer than it.
std::string_view authority_of(std::string_view host, std::string_view fallback) {
    if (host.empty() || host.size() > 255) return fallback;
    for (const char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
            return fallback;
    return host;
}

namespace {

bool is_api(std::string_view target) { return target.substr(0, 5) == "/api/"; }

}  // namespace

std::shared_ptr<const Prepared> Responder::make(std::string_view target_text,
                                                const RequestContext& context) {
    Reply reply;
    try {
        reply = serve::answer(parse_target(target_text), context);
    } catch (const bad_request& e) {
        reply = error_reply(400, e.what(), !is_api(target_text) && target_text.substr(0, 7) != "/feeds/");
    }
    // The API flag is taken from the raw target, so a 400 for an API target gets the cross-origin
    // line too.
    return std::make_shared<const Prepared>(prepare(std::move(reply), is_api(target_text)));
}

Answer Responder::answer(const RequestFacts& facts, year_month_day today) {
    if (today != day_) {
        // What depends on today changes with it: everything starts again.
        cache_.clear();
        held_ = 0;
        day_ = today;
    }
    // A configured public authority wins over the Host header, and all hosts then share one cache
    // entry per target.
    const std::string_view authority = service_.public_authority.empty()
                                           ? authority_of(facts.host, service_.address)
                                           : std::string_view(service_.public_authority);
    // The key's buffer is kept: a hit allocates nothing.
    key_.clear();
    key_ += facts.target;
    key_ += '\n';
    key_ += authority;
    std::shared_ptr<const Prepared> prepared;
    if (const auto found = cache_.find(key_); found != cache_.end()) {
        prepared = found->second;
    } else {
        RequestContext context;
        context.today = today;
        context.stamp = service_.fixed_stamp
                            ? *service_.fixed_stamp
                            : duration_cast<seconds>(sys_days{today}.time_since_epoch()).count();
        context.scheme = service_.public_authority.empty() ? "http" : service_.public_scheme;
        context.authority = std::string(authority);
        prepared = make(facts.target, context);
        // An empty tag means the reply has no lifetime, so it is not kept.
        if (!prepared->plain.etag.empty()) {
            const size_t bytes = prepared->bytes() + key_.size();
            // Nothing is evicted singly: with a limit of 100 and 80 held, a reply of 30 empties
            // the cache and leaves 30 held. One larger than the limit is answered but not kept.
            if (held_ + bytes > limit_) {
                cache_.clear();
                held_ = 0;
            }
            if (bytes <= limit_) {
                held_ += bytes;
                cache_.emplace(key_, prepared);
            }
        }
    }
    Answer a;
    // Points into the Prepared object, which the answer's shared_ptr keeps alive even when the
    // cache is cleared later.
    a.chosen = prepared->gzip && accepts_gzip(facts.accept_encoding) ? &*prepared->gzip
                                                                      : &prepared->plain;
    a.status = prepared->status;
    if (a.status == 200 && matches(facts.if_none_match, a.chosen->etag)) a.status = 304;
    a.prepared = std::move(prepared);
    return a;
}

Answer Responder::refusal(int status, std::string_view reason, std::string_view extra) {
    Answer a;
    a.prepared = std::make_shared<const Prepared>(prepare(error_reply(status, reason), false, extra));
    a.chosen = &a.prepared->plain;
    a.status = status;
    return a;
}

}  // namespace serve
