// SPDX-License-Identifier: MIT
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "output/stale_temporaries.h"
#include "output/text_file.h"
#include "query/errors.h"

using namespace tsurphu::output;

namespace cli {

namespace {
constexpr size_t stdout_block = 1 << 16;  // bytes gathered before a write to standard output
}  // namespace

Output::Output(std::string path) : path_(std::move(path)) {
    // After this, "-" and an empty path are the same case, and the other methods tell a file from
    // standard output by file_ alone.
    if (path_ == "-") path_.clear();
    if (path_.empty()) return;
    // Temporary names a killed run of this path left behind go first.
    remove_stale_temporaries_of(path_);
    file_ = std::make_unique<TextFile>();
    // Cleared so that a failure which sets no errno is not reported with the number of some
    // earlier call.
    errno = 0;
    if (!file_->create_replacing(path_.c_str())) throw query::system_failure(path_, errno);
}

Output::~Output() = default;  // an uncommitted file is discarded by its TextFile

void Output::write(std::string_view bytes) {
    if (file_) {
        errno = 0;
        file_->write_bytes(bytes);
        // errno is read as the argument, before the discard() in fail_file() can change it.
        if (!file_->ok()) fail_file(errno);
        return;
    }
    buffer_.append(bytes);
    if (buffer_.size() >= stdout_block) flush_stdout();
}

void Output::fail_file(int err) {
    file_->discard();
    throw query::system_failure(path_, err);
}

void Output::flush_stdout() {
    const char* p = buffer_.data();
    size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(1, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing has set no errno, so EIO stands in for it.
            const int err = n < 0 ? errno : EIO;
            // Dropped before the throw: part of these bytes may already be out, and a later flush
            // would send them twice.
            buffer_.clear();
            if (err == EPIPE) throw query::pipe_closed{};
            throw query::system_failure("standard output", err);
        }
        // A write may take only part: if 4096 of 65536 bytes go, the next round offers the
        // remaining 61440.
        p += n;
        left -= static_cast<size_t>(n);
    }
    buffer_.clear();
}

void Output::commit() {
    if (!file_) {
        flush_stdout();
        return;
    }
    errno = 0;
    // Flushed before the rename, so an error in the last bytes discards the temporary file and the
    // earlier file stays.
    if (!file_->flush()) fail_file(errno);
    errno = 0;
    if (!file_->commit()) throw query::system_failure(path_, errno);
}

bool Output::to_terminal() const {
    return !file_ && ::isatty(1) == 1;
}

std::string_view Output::name() const {
    return file_ ? std::string_view(path_) : std::string_view("standard output");
}

}  // namespace cli
