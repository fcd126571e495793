// SPDX-License-Identifier: MIT
// A long span of civil days written by several threads in order: the span
// is cut into pieces of consecutive days, worker threads make the bytes of
// the next few pieces at once, and the calling thread hands each piece to
// the sink as soon as it and all before it are made.  The library computes
// in a context per thread, so the pieces are made independently.
//
// At most a few pieces wait at any time, so memory stays bounded whatever
// the span.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "export/writers.h"

namespace exports {

// Bytes made for one piece, growing as needed.
class ByteBuffer {
  public:
    // Room for `size` more bytes; the caller writes there, then calls
    // wrote() with the end of what it wrote.
    char* room(size_t size) {
        if (size > capacity_ - used_) grow(size);
        return data_.get() + used_;
    }
    void wrote(const char* end) { used_ = static_cast<size_t>(end - data_.get()); }
    void append(std::string_view text);

    std::string_view view() const { return {data_.get(), used_}; }
    void clear() { used_ = 0; }

  private:
    void grow(size_t size);

    std::unique_ptr<char[]> data_;
    size_t used_ = 0, capacity_ = 0;
};

// Appends the bytes of the civil days from..to (a piece) to `out`.  Called
// on worker threads, several at once.
using PieceMaker =
    std::function<void(std::chrono::sys_days from, std::chrono::sys_days to, ByteBuffer& out)>;

// The days from..to in pieces of `piece_days`, made by `make` and handed to
// `sink` in order on the calling thread.  An exception from `make` or from
// `sink` stops the workers and propagates; nothing of a piece after one
// that failed reaches the sink.
void write_in_pieces(std::chrono::sys_days from, std::chrono::sys_days to, const PieceMaker& make,
                     const ByteSink& sink, int32_t piece_days = 4096);

}  // namespace exports
