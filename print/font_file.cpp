// SPDX-License-Identifier: MIT
#include "print/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/errors.h"
#include "print/calendar_pages.h"

namespace print {

namespace {

// Closes the descriptor however the reading ends.
struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

}  // namespace

std::string read_font_file(const std::string& path, std::string_view option) {
    const auto refuse = [&](const std::string& why) {
        return cli::usage_error(std::string(option) + ": cannot read " + path + ": " + why);
    };
    const auto not_a_font = [&](const std::string& why) {
        return cli::usage_error(std::string(option) + ": " + path + " is " + why);
    };
    // O_NONBLOCK: a FIFO without a writer opens at once instead of waiting,
    // and is then refused for what it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw refuse(std::strerror(errno));
    const Closer closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) throw refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw refuse("not a regular file");
    const std::string too_large =
        "larger than " + std::to_string(max_font_bytes >> 20) + " MB: not a font file";
    if (st.st_size > static_cast<off_t>(max_font_bytes)) throw not_a_font(too_large);
    std::string bytes;
    // The signature first: anything else is refused before it is read.
    constexpr size_t signature = 4;
    size_t want = signature;
    while (bytes.size() < max_font_bytes + 1) {
        const size_t at = bytes.size();
        bytes.resize(at + want);
        const ssize_t n = ::read(fd, bytes.data() + at, want);
        if (n < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (n < 0) throw refuse(std::strerror(errno));
        bytes.resize(at + static_cast<size_t>(n));
        if (n == 0) break;
        if (bytes.size() == signature && font_format(bytes).empty()) break;
        want = 1 << 16;
    }
    if (bytes.size() > max_font_bytes) throw not_a_font(too_large);
    if (font_format(bytes).empty())
        throw not_a_font("not a font file (TrueType, OpenType, WOFF or WOFF2)");
    return bytes;
}

}  // namespace print
