// SPDX-License-Identifier: MIT
#include "export/pieces.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace exports {

namespace {

// Worker threads: the machine's, up to a few; the calling thread mostly
// waits on the sink's writes meanwhile.
unsigned worker_count() {
    const unsigned n = std::thread::hardware_concurrency();
    return std::clamp(n, 1u, 8u);
}

}  // namespace

void ByteBuffer::append(std::string_view text) {
    char* at = room(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void ByteBuffer::grow(size_t size) {
    const size_t capacity = std::max({size_t{1} << 16, 2 * capacity_, used_ + size});
    std::unique_ptr<char[]> data(new char[capacity]);
    if (used_ > 0) std::memcpy(data.get(), data_.get(), used_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void write_in_pieces(std::chrono::sys_days from, std::chrono::sys_days to, const PieceMaker& make,
                     const ByteSink& sink, int32_t piece_days) {
    if (from > to) return;
    const std::chrono::days step{std::max(piece_days, 1)};
    const int64_t pieces = (to - from) / step + 1;
    const auto piece_from = [&](int64_t k) { return from + step * k; };
    const auto piece_to = [&](int64_t k) {
        return std::min(to, piece_from(k + 1) - std::chrono::days{1});
    };

    const auto workers = static_cast<unsigned>(std::min<int64_t>(worker_count(), pieces));
    if (workers <= 1) {
        ByteBuffer out;
        for (int64_t k = 0; k < pieces; ++k) {
            out.clear();
            make(piece_from(k), piece_to(k), out);
            sink(out.view());
        }
        return;
    }

    // Piece k is made into slot k % ring once piece k - ring has been
    // handed on.
    struct Slot {
        ByteBuffer bytes;
        std::exception_ptr error;
        bool ready = false;
    };
    const size_t ring = 2 * size_t{workers};
    std::vector<Slot> slots(ring);
    std::mutex mutex;
    std::condition_variable changed;
    int64_t next = 0;    // the next piece to make
    int64_t handed = 0;  // pieces handed on
    bool stop = false;

    const auto work = [&] {
        ByteBuffer bytes;
        for (;;) {
            int64_t k;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] {
                    return stop || next >= pieces || next < handed + static_cast<int64_t>(ring);
                });
                if (stop || next >= pieces) return;
                k = next++;
            }
            bytes.clear();
            std::exception_ptr error;
            try {
                make(piece_from(k), piece_to(k), bytes);
            } catch (...) {
                error = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex);
                Slot& s = slots[static_cast<size_t>(k) % ring];
                std::swap(s.bytes, bytes);
                s.error = error;
                s.ready = true;
            }
            changed.notify_all();
        }
    };

    // The workers are stopped and joined however this ends.
    struct Crew {
        std::vector<std::thread> threads;
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stop;
        ~Crew() {
            {
                const std::lock_guard lock(mutex);
                stop = true;
            }
            changed.notify_all();
            for (std::thread& t : threads) t.join();
        }
    } crew{{}, mutex, changed, stop};
    for (unsigned i = 0; i < workers; ++i) crew.threads.emplace_back(work);

    ByteBuffer bytes;
    for (int64_t k = 0; k < pieces; ++k) {
        std::exception_ptr error;
        {
            std::unique_lock lock(mutex);
            Slot& s = slots[static_cast<size_t>(k) % ring];
            changed.wait(lock, [&] { return s.ready; });
            error = s.error;
            std::swap(s.bytes, bytes);
            s.ready = false;
            ++handed;
        }
        changed.notify_all();
        if (error) std::rethrow_exception(error);
        sink(bytes.view());
    }
}

}  // namespace exports
