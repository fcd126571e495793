// SPDX-License-Identifier: MIT
#include "serve/representations.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

namespace serve {

namespace {

// Turns a reply into finished header blocks and bodies, and holds the helpers that read and write
// HTTP header values. prepare() builds the plain form and, where it pays, a gzip form, both
// through represent(), which tags the bytes it is given, so each form gets a tag of its own.
// accepts_gzip() and matches() read the request's side, for a caller choosing between the forms
// and a 304. The functions share no mutable state.
constexpr std::string_view common_lines =
    "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'\r\n"
    "X-Content-Type-Options: nosniff\r\n";

uint64_t fnv1a(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : text) {
        // The cast keeps a byte above 0x7f from being sign-extended where char is signed, which
        // would flip the upper bits of the hash. The multiplication wraps modulo 2^64.
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string_view cache_control(Lifetime lifetime) {
    switch (lifetime) {
        case Lifetime::fixed: return "public, max-age=604800";
        case Lifetime::today: return "public, max-age=300";
        case Lifetime::none: break;
    }
    return "no-cache";
}

// Collects in `shared` the lines that a 304 carries too; type, length and encoding go into `head`
// alone. The blocks are simply joined, so each line, those in `extra` included, has to end in
// CRLF. The blank line that closes a header is not added here.
Representation represent(std::string body, const Reply& reply, bool cors, bool may_compress,
                         std::string_view encoding, std::string_view extra) {
    Representation r;
    r.body = std::move(body);
    const bool cached = reply.lifetime != Lifetime::none;
    // Hashed after the move, from the bytes that will be sent. Without a lifetime the tag stays
    // empty, which matches() never matches and Responder::answer takes as a sign not to keep the
    // reply.
    if (cached) r.etag = etag_of(r.body);
    std::string shared;
    if (cached) shared += "ETag: " + r.etag + "\r\n";
    shared += "Cache-Control: ";
    shared += cache_control(reply.lifetime);
    shared += "\r\n";
    // Depends on the status, not on whether a gzip form came out: a 200 with a body of 100 bytes
    // has the line as well.
    if (may_compress) shared += "Vary: Accept-Encoding\r\n";
    shared += common_lines;
    if (cors) shared += "Access-Control-Allow-Origin: *\r\n";
    if (!reply.location.empty()) shared += "Location: " + reply.location + "\r\n";
    shared += extra;
    r.head_304 = shared;
    r.head = "Content-Type: " + reply.type + "\r\nContent-Length: " +
             std::to_string(r.body.size()) + "\r\n";
    if (!encoding.empty()) r.head += "Content-Encoding: " + std::string(encoding) + "\r\n";
    r.head += shared;
    return r;
}

// Whether `token` (one item of Accept-Encoding, "gzip;q=0.5") is accepted.
bool accepted(std::string_view item, std::string_view* name) {
    const auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    const size_t semi = item.find(';');
    *name = trim(item.substr(0, semi));
    // An item without parameters, such as plain "gzip", is accepted.
    if (semi == std::string_view::npos) return true;
    std::string_view params = item.substr(semi + 1);
    while (!params.empty()) {
        const size_t next = params.find(';');
        const std::string_view p = trim(params.substr(0, next));
        if (p.size() >= 2 && (p[0] == 'q' || p[0] == 'Q') && p[1] == '=') {
            // q=0, q=0.0, q=0.00, q=0.000: refused.
            const std::string_view v = p.substr(2);
            // Any character but '0' and '.' makes the weight count: "0.5" is accepted for its 5,
            // "0.000" is refused, and so is an empty value.
            return v.find_first_not_of("0.") != std::string_view::npos;
        }
        if (next == std::string_view::npos) break;
        params.remove_prefix(next + 1);
    }
    return true;
}

bool iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// sizeof already covers the optional's own storage, so for the gzip form only the string contents
// are added.
size_t Prepared::bytes() const {
    size_t n = sizeof(*this) + plain.body.size() + plain.head.size() + plain.head_304.size();
    if (gzip) n += gzip->body.size() + gzip->head.size() + gzip->head_304.size();
    return n;
}

Prepared prepare(Reply reply, bool cors, std::string_view extra) {
    Prepared p;
    p.status = reply.status;
    const bool may_compress = reply.status == 200;
    if (may_compress && reply.body.size() >= min_compressed) {
        // Compressing comes before the body is moved out below; the other order would compress an
        // empty string.
        std::string z = gzipped(reply.body);
        if (z.size() < reply.body.size())
            p.gzip = represent(std::move(z), reply, cors, true, "gzip", extra);
    }
    std::string body = std::move(reply.body);
    p.plain = represent(std::move(body), reply, cors, may_compress, {}, extra);
    return p;
}

// A named gzip outranks the star wherever it stands: "gzip;q=0, *" gives false, since gzip was
// named and refused, while "*" alone gives true. An empty header gives false.
bool accepts_gzip(std::string_view header) {
    bool gzip = false, star = false, gzip_named = false;
    while (!header.empty()) {
        const size_t comma = header.find(',');
        std::string_view name;
        const bool ok = accepted(header.substr(0, comma), &name);
        if (iequal(name, "gzip") || iequal(name, "x-gzip")) {
            gzip_named = true;
            gzip = gzip || ok;
        } else if (name == "*") {
            star = ok;
        }
        if (comma == std::string_view::npos) break;
        header.remove_prefix(comma + 1);
    }
    return gzip || (!gzip_named && star);
}

bool matches(std::string_view header, std::string_view tag) {
    // An empty tag matches nothing, not even "*", so a reply without a tag cannot become a 304.
    if (header.empty() || tag.empty()) return false;
    size_t at = 0;
    while (at < header.size()) {
        // Splitting at commas is enough here, as the tags from etag_of() hold only hex digits
        // between quotes.
        size_t end = header.find(',', at);
        if (end == std::string_view::npos) end = header.size();
        std::string_view one = header.substr(at, end - at);
        while (!one.empty() && (one.front() == ' ' || one.front() == '\t')) one.remove_prefix(1);
        while (!one.empty() && (one.back() == ' ' || one.back() == '\t')) one.remove_suffix(1);
        if (one == "*") return true;
        if (one.substr(0, 2) == "W/") one.remove_prefix(2);
        if (one == tag) return true;
        at = end + 1;
    }
    return false;
}

std::string gzipped(std::string_view bytes) {
    z_stream z{};
    // 31: a gzip header and trailer around the deflate stream.
    if (deflateInit2(&z, gzip_level, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib: cannot start compressing");
    // deflateBound gives the most the output can need, so the single deflate call with Z_FINISH
    // can complete without a loop.
    std::string out(deflateBound(&z, bytes.size()), '\0');
    // zlib's input pointer is not const by default, but deflate only reads through it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    // Cuts the buffer from the bound down to the bytes written.
    out.resize(z.total_out);
    deflateEnd(&z);
    // Thrown only after deflateEnd, so that zlib's state is released on failure too.
    if (status != Z_STREAM_END) throw std::runtime_error("zlib: compressing failed");
    return out;
}

std::string etag_of(std::string_view bytes) {
    const uint64_t h = fnv1a(bytes);
    static constexpr char digits[] = "0123456789abcdef";
    std::string tag = "\"";
    // Goes from the highest four bits to the lowest and keeps leading zeros, so the tag has 16
    // digits whatever the hash: 0xab ends in "ab" after fourteen zeros.
    for (int shift = 60; shift >= 0; shift -= 4) tag += digits[(h >> shift) & 0xFu];
    return tag + "\"";
}

std::string_view reason_phrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 303: return "See Other";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Content Too Large";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

std::string http_date(std::time_t t) {
    // Written out, not by strftime: the names are English in every locale.
    static constexpr const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // gmtime_r fills this local struct, where gmtime would use a static one shared between
    // threads.
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[80];
    // tm_year counts from 1900 and tm_mon from 0: for t = 0 they are 70 and 0, with tm_wday 4,
    // which gives "Thu, 01 Jan 1970 00:00:00 GMT".
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", weekdays[tm.tm_wday % 7],
                  tm.tm_mday, months[tm.tm_mon % 12], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
    return text;
}

}  // namespace serve
