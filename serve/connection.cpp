// SPDX-License-Identifier: MIT
#include "serve/connection.h"

#include <unistd.h>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>

#include <array>
#include <cerrno>
#include <memory>
#include <optional>

#include "output/escaped.h"
#include "query/dates.h"
#include "serve/server.h"
#include "serve/target.h"

namespace serve {

namespace http = boost::beast::http;
using boost::system::error_code;
using namespace std::chrono;
using namespace tsurphu::output;

// Serves HTTP requests over accepted sockets, one event loop to a thread. Loop::adopt moves a
// socket onto the loop and starts a Connection, which gathers bytes in in_ until the parser has a
// whole head, then answers or refuses it, writes the answer, logs it and waits for the next
// request, lingers or closes. Pending handlers own the connection through shared_from_this, while
// the loop's set holds plain pointers that the constructor and destructor enter and erase.
// Loop::sweep closes connections past their deadline, and Loop::tick keeps the date texts that
// answers and log lines share.
void say(std::string_view line) {
    std::string text(line);
    text += '\n';
    size_t done = 0;
    while (done < text.size()) {
        // A write may take part of the text, so each pass goes on from the first byte not yet
        // written.
        const ssize_t n = ::write(2, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Any failure but an interrupted call drops the rest of the line: logging does not hold up
        // the loop.
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

bool ConnectionCounts::take(const asio::ip::address& client) {
    const std::lock_guard lock(mutex_);
    // The total is tested before the map is touched, so that a full server adds no entry for the
    // address it turns away.
    if (total_ >= total_cap_) return false;
    // A new address starts at zero here. With a cap of 2 its first two calls leave 1 and 2, and
    // the third is refused with the count unchanged.
    int& mine = open_[client];
    if (mine >= per_client_) return false;
    ++mine;
    ++total_;
    return true;
}

// Undoes one successful take. An address whose count reaches zero leaves the map, so that past
// clients do not pile up; an address not in the map changes nothing, the total included.
void ConnectionCounts::give(const asio::ip::address& client) {
    const std::lock_guard lock(mutex_);
    const auto it = open_.find(client);
    if (it == open_.end()) return;
    if (--it->second == 0) open_.erase(it);
    --total_;
}

namespace {

// The bytes a request head may take before it is refused: the request
// line and the header lines' limits, and the line ends.
constexpr size_t head_limit = max_target + 64 + max_header_bytes + 2 * max_header_count + 4;
// The bytes asked for in one read, and also how much input already parsed may lie at the front of
// the buffer before read_more drops it.
constexpr size_t read_size = 16 * 1024;

// A method listed here gets a 405 naming GET and HEAD; one that is not, or is in small letters,
// gets a 400.
constexpr std::string_view methods[] = {"POST", "PUT", "DELETE", "PATCH", "OPTIONS",
                                        "CONNECT", "TRACE"};

}  // namespace

class Connection : public std::enable_shared_from_this<Connection> {
  public:
    // An IPv4 client that came in through an IPv6 socket is logged in its IPv4 form, but client_
    // keeps the address as it was handed in, for the count to be given back under it. is_v4 is
    // tested first because to_v6 throws on an IPv4 address.
    Connection(Loop& loop, tcp::socket socket, const asio::ip::address& client)
        : loop_(loop), socket_(std::move(socket)), client_(client),
          client_text_(client.is_v4() || !client.to_v6().is_v4_mapped()
                           ? client.to_string()
                           : asio::ip::make_address_v4(asio::ip::v4_mapped, client.to_v6()).to_string()) {
        loop_.connections_.insert(this);
    }
    // Runs when the last handler lets go, so the client's place in the counts is held until then
    // and not just until the socket closes.
    ~Connection() {
        loop_.connections_.erase(this);
        loop_.shared_.counts->give(client_);
    }

    void start() {
        error_code ignored;
        // Sends short answers at once instead of holding them back for more data; a failure to set
        // it is no reason to drop the client.
        socket_.set_option(tcp::no_delay(true), ignored);
        wait_for_request();
    }

    void expire(Clock::time_point now) {
        // Answering has no deadline of its own, so deadline_ would still be that of the head. The
        // sweep calls this, so a deadline is noticed up to about 250 ms late.
        if (state_ != State::answering && now >= deadline_) close();
    }

    void stop_if_idle() {
        if (state_ == State::idle) close();
    }

  private:
    // Goes from idle to head at the first byte, through answering to writing, then back to idle or
    // on to lingering.
    enum class State { idle, head, answering, writing, lingering };

    // Resets what belongs to one request, but not in_ and start_: they may already hold the next
    // pipelined request.
    void wait_for_request() {
        state_ = State::idle;
        deadline_ = Clock::now() + seconds(idle_seconds);
        // A parser reads a single message, so each request gets a new one. This ends the views
        // into the former request.
        parser_.emplace();
        line_read_ = false;
        head_used_ = 0;
        parser_->header_limit(static_cast<uint32_t>(head_limit));
        // With eager off the parser stops after the head and leaves what follows in the buffer.
        parser_->eager(false);
        // Loop::stop passes over a connection that is busy; it is closed here when it comes back
        // for another request.
        if (loop_.shared_.stopping) return close();
        next();
    }

    void read_more() {
        // Dropping the parsed bytes moves the rest, so it waits until nothing is left to move or
        // more than read_size bytes have gathered in front.
        if (start_ > 0 && (start_ == in_.size() || start_ > read_size)) {
            in_.erase(0, start_);
            start_ = 0;
        }
        const size_t have = in_.size();
        in_.resize(have + read_size);
        socket_.async_read_some(
            asio::buffer(in_.data() + have, read_size),
            [self = shared_from_this(), have](const error_code& ec, size_t n) {
                // Cuts the buffer back to what arrived. With 100 bytes held it was grown to 16484;
                // a read of 40 leaves 140.
                self->in_.resize(have + n);
                if (ec) return self->close();
                self->next();
            });
    }

    // Reads what is buffered: a whole head is answered, a part waits for
    // more.
    void next() {
        const std::string_view buffered(in_.data() + start_, in_.size() - start_);
        if (buffered.empty()) return read_more();
        // Done once for a request, so a client that sends its head byte by byte does not push the
        // deadline on.
        if (state_ == State::idle) {
            state_ = State::head;
            deadline_ = Clock::now() + seconds(head_seconds);
            started_ = Clock::now();
        }
        // The request line first: a long target is a 414, whatever follows.
        if (!line_read_) {
            // Until the parser takes the line, it is looked for again after every read; without a
            // line end, all that is buffered counts as the line.
            const size_t line_end = buffered.find("\r\n");
            const std::string_view line = buffered.substr(0, line_end);
            request_line_ = line.substr(0, 300);
            const size_t space = line.find(' ');
            const size_t target_end =
                space == std::string_view::npos ? line.npos : line.find(' ', space + 1);
            // For "GET /day/today HTTP/1.1" the spaces are at 3 and 14, which gives 14 - 3 - 1 =
            // 10. Without a second space the rest of the line counts as the target.
            const size_t target_size =
                space == line.npos ? 0
                                   : (target_end == line.npos ? line.size() : target_end) - space - 1;
            if (target_size > max_target || (line_end == line.npos && line.size() > max_target + 64))
                return refuse(414, "the request target is longer than " +
                                       std::to_string(max_target) + " bytes");
        }
        error_code ec;
        const size_t used = parser_->put(asio::buffer(buffered.data(), buffered.size()), ec);
        // The parser takes the request line as soon as it has it, the
        // header lines only when it has them all.
        start_ += used;
        // Kept apart from start_, which read_more sets back, so that the limit covers a head
        // spread over many reads.
        head_used_ += used;
        if (used > 0) line_read_ = true;
        if (ec == http::error::need_more) {
            // Bytes the parser has left in the buffer count too; otherwise unfinished header lines
            // could go on growing it.
            if (head_used_ + (in_.size() - start_) >= head_limit) return refuse_headers();
            return read_more();
        }
        if (ec == http::error::header_limit) return refuse_headers();
        if (ec && !parser_->is_header_done())
            return refuse(400, "the request could not be read");
        answer();
    }

    void refuse_headers() {
        refuse(431, "the request's headers are larger than " + std::to_string(max_header_bytes) +
                        " bytes or " + std::to_string(max_header_count) + " lines");
    }

    void answer() {
        state_ = State::answering;
        // The views taken below point into the parser's request, which stays until
        // wait_for_request replaces the parser.
        const auto& request = parser_->get();
        const std::string_view method = request.method_string();
        if (method != "GET" && method != "HEAD") {
            for (const std::string_view known : methods)
                if (method == known)
                    return send(Responder::refusal(405, "method " + std::string(method) +
                                                            " not allowed (use GET or HEAD)",
                                                   "Allow: GET, HEAD\r\n"),
                                false, true);
            return refuse(400, "the request could not be read");
        }
        size_t bytes = 0, lines = 0;
        std::string_view host, accept_encoding, if_none_match;
        for (const auto& field : request) {
            // The 4 stands for the colon, the space and the line end: a name of 4 bytes with a
            // value of 11 counts 19.
            bytes += field.name_string().size() + field.value().size() + 4;
            ++lines;
            if (field.name() == http::field::host) host = field.value();
            else if (field.name() == http::field::accept_encoding) accept_encoding = field.value();
            else if (field.name() == http::field::if_none_match) if_none_match = field.value();
        }
        // The parser's limit bounds the whole head, request line included; this one bounds the
        // header lines alone.
        if (lines > max_header_count || bytes > max_header_bytes) return refuse_headers();
        // A body is not taken: the connection closes after the answer, so
        // that it is never read as the next request.
        const auto length = parser_->content_length();
        // A Content-Length of 0 passes, while a Transfer-Encoding of any kind counts as a body.
        if ((length && *length > 0) || parser_->chunked() ||
            request.find(http::field::transfer_encoding) != request.end())
            return refuse(400, "a GET or HEAD request has no body", method == "HEAD");
        keep_alive_ = request.keep_alive();
        version_10_ = request.version() == 10;
        loop_.tick();
        RequestFacts facts;
        facts.target = request.target();
        facts.host = host;
        facts.accept_encoding = accept_encoding;
        facts.if_none_match = if_none_match;
        Answer a;
        // An exception leaving a handler would come out of the io_context's run and end the loop
        // for all its connections.
        try {
            a = loop_.responder_.answer(facts, loop_.today_);
        } catch (const std::exception&) {
            a = Responder::refusal(500, "the server failed to answer");
        }
        send(std::move(a), method == "HEAD", !keep_alive_);
    }

    // An answer to what could not be read; the connection then closes.
    void refuse(int status, const std::string& reason, bool head_only = false) {
        state_ = State::answering;
        loop_.tick();
        send(Responder::refusal(status, reason), head_only, true);
    }

    void send(Answer a, bool head_only, bool close_after) {
        close_after_ = close_after || loop_.shared_.stopping;
        const Representation& r = *a.chosen;
        status_ = a.status;
        out_.clear();
        out_ += "HTTP/1.1 ";
        out_ += std::to_string(a.status);
        out_ += ' ';
        out_ += reason_phrase(a.status);
        out_ += "\r\n";
        out_ += loop_.date_line_;
        out_ += a.status == 304 ? r.head_304 : r.head;
        // HTTP/1.1 keeps a connection open unless told otherwise, but a 1.0 client has to be told
        // that it stays open.
        if (close_after_) out_ += "Connection: close\r\n";
        else if (version_10_) out_ += "Connection: keep-alive\r\n";
        out_ += "\r\n";
        // async_write does not copy its buffers, so the prepared answer and out_ are held in
        // members until the handler runs.
        body_owner_ = std::move(a.prepared);
        std::string_view body;
        if (!head_only && a.status != 304) body = r.body;
        body_bytes_ = body.size();
        state_ = State::writing;
        deadline_ = Clock::now() + seconds(write_seconds);
        const std::array<asio::const_buffer, 2> buffers{asio::buffer(out_),
                                                        asio::buffer(body.data(), body.size())};
        asio::async_write(socket_, buffers, [self = shared_from_this()](const error_code& ec, size_t) {
            self->body_owner_.reset();
            // Comes before wait_for_request, which may start on a buffered request at once and
            // overwrite the request line and start time. A failed write is logged too.
            self->log();
            if (ec) return self->close();
            if (self->close_after_) return self->linger();
            self->wait_for_request();
        });
    }

    void log() {
        if (loop_.shared_.quiet) return;
        std::string line = loop_.log_time_;
        line += ' ';
        line += client_text_;
        line += " \"";
        line += request_line_.empty() ? "-" : escaped(request_line_, Escape::log);
        line += "\" ";
        line += std::to_string(status_);
        line += ' ';
        line += std::to_string(body_bytes_);
        line += ' ';
        // Microseconds from the first byte of the head being seen to the end of the write.
        line += std::to_string(duration_cast<microseconds>(Clock::now() - started_).count());
        say(line);
        request_line_.clear();
    }

    // The answer is sent: what the client still sends is read and dropped
    // for a moment, so that closing does not reset the connection before
    // the client has read the answer.
    void linger() {
        state_ = State::lingering;
        deadline_ = Clock::now() + seconds(2);
        error_code ignored;
        // Ends the sending side only: the client sees the answer end while its own bytes can still
        // be read.
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        drain();
    }

    // Each read overwrites the last. The deadline from linger is not renewed, so the sweep ends
    // this even if the client keeps sending.
    void drain() {
        in_.resize(read_size);
        start_ = 0;
        socket_.async_read_some(asio::buffer(in_.data(), in_.size()),
                                [self = shared_from_this()](const error_code& ec, size_t) {
                                    if (ec) return self->close();
                                    self->drain();
                                });
    }

    // Frees nothing itself: a pending operation ends with an error, and its handler then lets go
    // of the connection.
    void close() {
        error_code ignored;
        socket_.close(ignored);
    }

    Loop& loop_;
    tcp::socket socket_;
    const asio::ip::address client_;
    const std::string client_text_;
    std::string in_;
    size_t start_ = 0;
    bool line_read_ = false;  // the parser has taken the request line
    size_t head_used_ = 0;    // of the head being read, the bytes the parser took
    std::optional<http::request_parser<http::empty_body>> parser_;
    State state_ = State::idle;
    Clock::time_point deadline_, started_ = Clock::now();
    std::string out_;
    std::shared_ptr<const Prepared> body_owner_;
    std::string request_line_;
    int status_ = 0;
    size_t body_bytes_ = 0;
    bool keep_alive_ = true, version_10_ = false, close_after_ = false;
};

Loop::Loop(Shared& shared)
    : shared_(shared), responder_(shared.service, shared.cache_bytes), sweeper_(io) {
    tick();
    sweep();
}

void Loop::adopt(tcp::socket socket, const asio::ip::address& client) {
    // The set of connections and the responder belong to the loop's thread, so a socket accepted
    // elsewhere is posted there.
    asio::post(io, [this, s = std::move(socket), client]() mutable {
        auto c = std::make_shared<Connection>(*this, std::move(s), client);
        // Starting a read makes its handler an owner. If the server is stopping there is none, and
        // the connection ends with c.
        c->start();
    });
}

void Loop::stop() {
    // Copied: closing wakes handlers later, never here, but the set is
    // not walked while it may change.
    const std::vector<Connection*> open(connections_.begin(), connections_.end());
    for (Connection* c : open) c->stop_if_idle();
}

// Does its work at most once a second, however many requests come; second_ starts at -1, so the
// first call fills the texts.
void Loop::tick() {
    const std::time_t now = std::time(nullptr);
    if (now == second_) return;
    second_ = now;
    date_line_ = "Date: " + http_date(now) + "\r\n";
    std::tm tm{};
    // Fills a local tm, as gmtime's result would be shared between the loops' threads.
    gmtime_r(&now, &tm);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    log_time_ = text;
    today_ = query::today();
}

void Loop::sweep() {
    const Clock::time_point now = Clock::now();
    const std::vector<Connection*> open(connections_.begin(), connections_.end());
    for (Connection* c : open) c->expire(now);
    // Once stopping with no connection left the timer is not set again, so it no longer gives io
    // work to wait for.
    if (shared_.stopping && connections_.empty()) return;
    sweeper_.expires_after(milliseconds(250));
    sweeper_.async_wait([this](const error_code& ec) {
        if (!ec) sweep();
    });
}

}  // namespace serve
