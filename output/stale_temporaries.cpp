// SPDX-License-Identifier: MIT
#include "output/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace tsurphu::output {

namespace {

// The process number of a temporary name, and its BASE; false for a name
// of another form.
bool parse_temporary(std::string_view name, std::string_view& base, long& pid) {
    // The last marker counts, so a BASE that holds ".tmp-" itself stays whole:
    // "a.tmp-1-2.tmp-77-3" gives BASE "a.tmp-1-2" and pid 77.
    const size_t tmp = name.rfind(".tmp-");
    if (tmp == std::string_view::npos || tmp == 0) return false;
    base = name.substr(0, tmp);
    const std::string_view rest = name.substr(tmp + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
    const auto all_digits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!all_digits(rest.substr(0, dash)) || !all_digits(rest.substr(dash + 1))) return false;
    // A number too large for long fails here, and 0 is refused because kill would take it for the
    // caller's own process group.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    return ec == std::errc() && end == rest.data() + dash && pid > 0;
}

bool process_is_gone(long pid) {
    if (pid == static_cast<long>(::getpid())) return false;
    // Signal 0 delivers nothing and only asks whether the process exists; EPERM means that it
    // does, so only ESRCH counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void remove_stale_temporaries(const std::string& folder,
                              const std::function<bool(std::string_view base)>& ours) {
    const int dir_fd = ::open(folder.empty() ? "." : folder.c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) return;  // the writer's own open reports the folder's fault
    DIR* const dir = ::fdopendir(dir_fd);
    // From here the stream owns dir_fd and closedir closes it; only a failed fdopendir leaves it
    // to be closed by hand.
    if (dir == nullptr) {
        ::close(dir_fd);
        return;
    }
    const int saved = errno;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view base;
        long pid = 0;
        if (!parse_temporary(entry->d_name, base, pid) || !ours(base) || !process_is_gone(pid))
            continue;
        struct stat st;
        // Looked up through dir_fd and without following links, so a symbolic link is not a
        // regular file and stays.
        if (::fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dir_fd, entry->d_name, 0);
    }
    ::closedir(dir);
    errno = saved;
}

void remove_stale_temporaries_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view name = std::string_view(path).substr(slash + 1);
    if (name.empty()) return;
    // A long name is cut short in its temporary names.
    remove_stale_temporaries(folder, [name](std::string_view base) {
        // A cut BASE is at least 200 bytes, as NAME_MAX (255) less the suffix leaves more; a
        // shorter prefix such as "years" belongs to another file.
        return base == name || (base.size() >= 200 && name.starts_with(base));
    });
}

bool is_calendar_file_name(std::string_view base) {
    if (base == "years.dat") return true;
    // ts_NNNN.txt: four digits for the years of the calendar.
    return base.size() == 11 && base.starts_with("ts_") && base.ends_with(".txt") &&
           base.substr(3, 4).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace tsurphu::output
