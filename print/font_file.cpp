// SPDX-License-Identifier: MIT
#include "print/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "print/calendar_pages.h"
#include "query/errors.h"

namespace print {

namespace {

// A descriptor closed however the reading ends.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads up to `n` bytes into `out` (appended); the count read, 0 at the end.
size_t read_some(int fd, std::string& out, size_t n, const std::string& path) {
    const size_t at = out.size();
    out.resize(at + n);
    ssize_t got;
    do got = ::read(fd, out.data() + at, n);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int err = errno;
        out.resize(at);
        throw std::invalid_argument("cannot read " + path + ": " + std::strerror(err));
    }
    out.resize(at + static_cast<size_t>(got));
    return static_cast<size_t>(got);
}

// Opens `path` as a font file and reads its first four bytes into `head`.
int open_font(const std::string& path, std::string& head) {
    // O_NONBLOCK: opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw std::invalid_argument("cannot read " + path + ": " + std::strerror(errno));
    Fd guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw std::invalid_argument("cannot read " + path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw std::invalid_argument(path + " is not a regular file");
    if (st.st_size > font_file_limit)
        throw std::invalid_argument(path + " is larger than 50 MB, more than any font");
    while (head.size() < 4 && read_some(fd, head, 4 - head.size(), path) > 0) {
    }
    if (head.size() < 4 || (font_format(head).empty() && head != "ttcf"))
        throw std::invalid_argument(path + " is not a font file (TrueType, OpenType, WOFF or WOFF2)");
    guard.fd = -1;
    return fd;
}

}  // namespace

void check_font_file(const std::string& path) {
    std::string head;
    const Fd fd{open_font(path, head)};
}

std::string read_font_file(const std::string& path, std::string_view option) {
    const auto refused = [&](const std::string& why) {
        return query::usage_error(std::string(option) + ": " + why);
    };
    std::string bytes;
    try {
        const Fd fd{open_font(path, bytes)};
        if (font_format(bytes).empty())
            throw std::invalid_argument(path + " is a font collection: name one font of it");
        // The size was checked, but a file may grow while it is read.
        while (bytes.size() <= static_cast<size_t>(font_file_limit) &&
               read_some(fd.fd, bytes, 1 << 16, path) > 0) {
        }
        if (bytes.size() > static_cast<size_t>(font_file_limit))
            throw std::invalid_argument(path + " is larger than 50 MB, more than any font");
    } catch (const std::invalid_argument& e) {
        throw refused(e.what());
    }
    return bytes;
}

}  // namespace print
