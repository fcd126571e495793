// SPDX-License-Identifier: MIT
#include "export/pieces.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "output/worker_count.h"

namespace exports {

namespace {

using std::chrono::sys_days;

// The most workers an export uses, on top of the one worker count
// (output/worker_count.h): past 8 the calling thread's writes are the
// limit and more threads only wait.
constexpr int most_export_workers = 8;

// The span from..to cut into pieces of `step` days, the last one shorter.
struct Cuts {
    sys_days from, to;
    std::chrono::days step;

    int64_t count() const { return (to - from) / step + 1; }
    sys_days first(int64_t k) const { return from + step * k; }
    sys_days last(int64_t k) const { return std::min(to, first(k + 1) - std::chrono::days{1}); }
};

// Every piece made and handed on by the calling thread, one after the
// other.
void write_one_by_one(const Cuts& cuts, const PieceMaker& make, const ByteSink& sink) {
    ByteBuffer out;
    for (int64_t k = 0; k < cuts.count(); ++k) {
        out.clear();
        make(cuts.first(k), cuts.last(k), out);
        sink(out.view());
    }
}

// The pieces between the workers that make them and the thread that hands
// them on: piece k is made into slot k % size once piece k - size has
// been handed on, so that at most `size` pieces wait.
class Ring {
  public:
    Ring(int64_t pieces, size_t size) : pieces_(pieces), slots_(size) {}

    // The next piece to make, once there is room for it; -1 when there is
    // none left or the run stops.
    int64_t claim() {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stop_ || next_ >= pieces_ || next_ < handed_ + size(); });
        if (stop_ || next_ >= pieces_) return -1;
        return next_++;
    }

    // Piece k made (its bytes swapped in) or failed with `error`.
    void put(int64_t k, ByteBuffer& bytes, std::exception_ptr error) {
        {
            const std::lock_guard lock(mutex_);
            Slot& s = slot(k);
            std::swap(s.bytes, bytes);
            s.error = std::move(error);
            s.ready = true;
        }
        // Only the calling thread waits for a piece made.
        made_.notify_one();
    }

    // Piece k, once made, swapped into `bytes`; rethrows its failure.
    void take(int64_t k, ByteBuffer& bytes) {
        std::exception_ptr error;
        {
            std::unique_lock lock(mutex_);
            Slot& s = slot(k);
            made_.wait(lock, [&] { return s.ready; });
            error = s.error;
            std::swap(s.bytes, bytes);
            s.ready = false;
            ++handed_;
        }
        // One slot more is free: one worker may claim a piece.
        room_.notify_one();
        if (error) std::rethrow_exception(error);
    }

    // Claims no more pieces: the workers end after the one they make.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        room_.notify_all();
    }

  private:
    struct Slot {
        ByteBuffer bytes;
        std::exception_ptr error;
        bool ready = false;
    };

    int64_t size() const { return static_cast<int64_t>(slots_.size()); }
    Slot& slot(int64_t k) { return slots_[static_cast<size_t>(k % size())]; }

    const int64_t pieces_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable room_;  // a slot is free, or the run stops
    std::condition_variable made_;  // a piece is made
    int64_t next_ = 0;    // the next piece to make
    int64_t handed_ = 0;  // pieces handed on
    bool stop_ = false;
};

// A worker: makes the pieces it claims, one buffer reused, until none is
// left.  A failure goes into the piece's slot, for the calling thread.
void make_pieces(Ring& ring, const Cuts& cuts, const PieceMaker& make) {
    ByteBuffer bytes;
    for (int64_t k; (k = ring.claim()) >= 0;) {
        bytes.clear();
        std::exception_ptr error;
        try {
            make(cuts.first(k), cuts.last(k), bytes);
        } catch (...) {
            error = std::current_exception();
        }
        ring.put(k, bytes, std::move(error));
    }
}

// The worker threads, stopped and joined however the run ends.
class Crew {
  public:
    Crew(Ring& ring, const Cuts& cuts, const PieceMaker& make, int workers) : ring_(ring) {
        for (int i = 0; i < workers; ++i)
            threads_.emplace_back([&ring, &cuts, &make] { make_pieces(ring, cuts, make); });
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew() {
        ring_.stop();
        for (std::thread& t : threads_) t.join();
    }

  private:
    Ring& ring_;
    std::vector<std::thread> threads_;
};

// The pieces made by `workers` threads, handed on in order by this one.
void write_on_workers(const Cuts& cuts, const PieceMaker& make, const ByteSink& sink,
                      int workers) {
    Ring ring(cuts.count(), 2 * static_cast<size_t>(workers));
    const Crew crew(ring, cuts, make, workers);
    ByteBuffer bytes;
    for (int64_t k = 0; k < cuts.count(); ++k) {
        ring.take(k, bytes);
        sink(bytes.view());
    }
}

}  // namespace

void ByteBuffer::append(std::string_view text) {
    char* at = room(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void ByteBuffer::grow(size_t size) {
    // Doubling keeps repeated appends cheap, and used_ + size wins when one request is larger
    // still. With capacity 65536, 60000 bytes used and 10000 more asked, the new capacity is
    // 131072. Pointers from an earlier room() or view() dangle afterwards.
    const size_t capacity = std::max({size_t{1} << 16, 2 * capacity_, used_ + size});
    std::unique_ptr<char[]> data(new char[capacity]);
    if (used_ > 0) std::memcpy(data.get(), data_.get(), used_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void write_in_pieces(sys_days from, sys_days to, const PieceMaker& make, const ByteSink& sink,
                     int32_t piece_days) {
    if (from > to) return;
    const Cuts cuts{from, to, std::chrono::days{std::max(piece_days, 1)}};
    const auto workers =
        static_cast<int>(std::min<int64_t>(tsurphu::output::worker_count(most_export_workers), cuts.count()));
    if (workers <= 1)
        write_one_by_one(cuts, make, sink);
    else
        write_on_workers(cuts, make, sink, workers);
}

}  // namespace exports
