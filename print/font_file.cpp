// SPDX-License-Identifier: MIT
#include "print/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "print/calendar_pages.h"

namespace print {

void check_font_file(const std::string& path) {
    // O_NONBLOCK: opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw std::invalid_argument("cannot read " + path + ": " + std::strerror(errno));
    struct stat st {};
    std::string problem;
    char head[4] = {};
    if (::fstat(fd, &st) != 0) {
        problem = "cannot read " + path + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = path + " is not a regular file";
    } else if (st.st_size > font_file_limit) {
        problem = path + " is larger than 50 MB, more than any font";
    } else if (::read(fd, head, sizeof head) != static_cast<ssize_t>(sizeof head) ||
               (font_format(std::string_view(head, sizeof head)).empty() &&
                std::string_view(head, sizeof head) != "ttcf")) {
        problem = path + " is not a font file (TrueType, OpenType, WOFF or WOFF2)";
    }
    ::close(fd);
    if (!problem.empty()) throw std::invalid_argument(problem);
}

}  // namespace print
