#include "output/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "output/unfinished_files.h"

namespace {
// Test hook: bytes left before writes fail, -1 = off.  Atomic: the workers
// of a parallel run of years write at the same time.
std::atomic<long long> fail_budget{-1};
bool unnamed_files = true;                 // test hook: false = temporary names only
std::atomic<unsigned long> temp_count{0};  // temporary names made by this process
constexpr int temp_tries = 1000;           // names tried before a create gives up

// The folder `path` names its file in.
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// "/proc/self/fd/N": the way to an open file that linkat, told to follow
// it, takes to give a file without a name one (no privilege needed).
struct FdPath {
    char text[32];
};
FdPath fd_path(int fd) {
    FdPath p;
    constexpr char prefix[] = "/proc/self/fd/";
    std::memcpy(p.text, prefix, sizeof prefix - 1);
    char* const digits = p.text + sizeof prefix - 1;
    *std::to_chars(digits, p.text + sizeof p.text - 1, fd).ptr = '\0';
    return p;
}

}  // namespace

void TextFile::fail_writes_after(long long bytes) {
    fail_budget = bytes < 0 ? -1 : bytes;
}

void TextFile::use_unnamed_files(bool on) {
    unnamed_files = on;
}

TextFile::~TextFile() {
    discard();
}

bool TextFile::create_replacing(const char* path) {
    discard();
    final_path_ = path;
    // The temporary file could be made even where the final name is taken
    // by something that cannot be replaced by a file (a folder): refuse at
    // once rather than fail at the end.
    struct stat st;
    if (::stat(path, &st) == 0 && S_ISDIR(st.st_mode)) return false;
    kind_ = Kind::unnamed;
    fd_ = open_unnamed();
    if (fd_ < 0) {
        kind_ = Kind::named;
        if (!open_named()) return false;
    }
    failed_ = false;
    used_ = 0;
    return true;
}

int TextFile::open_unnamed() const {
#ifdef O_TMPFILE
    if (!unnamed_files) return -1;
    // The mode a plain create gives (0666 less the umask), kept by the link.
    const int fd = ::open(folder_of(final_path_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // No unnamed files here (a kernel or file system without them: EISDIR,
    // EOPNOTSUPP, EINVAL, ...): the named create takes over, and reports
    // any real fault (a folder that is gone or not writable) itself.
    if (fd < 0) return -1;
    // Without /proc the file could never be given a name.
    if (::access(fd_path(fd).text, F_OK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    return -1;
#endif
}

bool TextFile::open_named() {
    // "PATH.tmp-PID-N", a name no other process makes; one left by an
    // earlier process of the same number is skipped.  The file gets the
    // mode a plain create would.
    for (int i = 0; i < temp_tries; ++i) {
        next_temp_name();
        fd_ = ::open(temp_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) return true;
        if (errno != EEXIST) break;
    }
    forget_temp_name();
    return false;
}

void TextFile::next_temp_name() {
    char pid[24];
    const auto pid_end = std::to_chars(pid, pid + sizeof pid, static_cast<long>(::getpid())).ptr;
    char count[24];
    const auto count_end = std::to_chars(count, count + sizeof count, temp_count++).ptr;
    temp_path_ = final_path_;
    temp_path_.append(".tmp-").append(pid, pid_end).append(1, '-').append(count, count_end);
    // Noted before the file is made, so that a signal at any moment finds it.
    temp_slot_ = unfinished_files::renote(temp_slot_, temp_path_.c_str());
}

void TextFile::forget_temp_name() {
    unfinished_files::forget(temp_slot_);
    temp_slot_ = -1;
}

bool TextFile::link_into_place() {
    const FdPath from = fd_path(fd_);
    const auto link_to = [&](const std::string& name) {
        return ::linkat(AT_FDCWD, from.text, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    // Straight to the final name when that is free: then no other name
    // ever exists.  Else a temporary name, renamed over the earlier file.
    const bool direct = link_to(final_path_);
    bool linked = direct;
    if (!direct && errno == EEXIST) {
        for (int i = 0; i < temp_tries && !linked; ++i) {
            next_temp_name();
            linked = link_to(temp_path_);
            if (!linked && errno != EEXIST) break;
        }
    }
    bool good = ::close(fd_) == 0 && linked;
    fd_ = -1;
    if (direct) {
        if (!good) ::unlink(final_path_.c_str());  // the name was free: nothing earlier is lost
    } else if (linked) {
        if (good && ::rename(temp_path_.c_str(), final_path_.c_str()) != 0) good = false;
        if (!good) ::unlink(temp_path_.c_str());
    }
    forget_temp_name();
    return good;
}

bool TextFile::create_direct(const char* path) {
    discard();
    fd_ = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) return false;
    final_path_ = path;
    temp_path_.clear();
    kind_ = Kind::direct;
    failed_ = false;
    used_ = 0;
    return true;
}

bool TextFile::write_out(const char* data, size_t len) {
    while (len > 0) {
        size_t chunk = len;
        // The bytes of the budget this write takes (with the hook on).
        long long taken = 0;
        long long budget = fail_budget.load();
        while (budget >= 0) {
            if (budget == 0) {
                errno = ENOSPC;
                return false;
            }
            taken = std::min(static_cast<long long>(chunk), budget);
            if (fail_budget.compare_exchange_weak(budget, budget - taken)) break;
        }
        if (budget >= 0) chunk = static_cast<size_t>(taken);
        const ssize_t n = ::write(fd_, data, chunk);
        if (taken > n) fail_budget.fetch_add(taken - (n < 0 ? 0 : n));  // not written after all
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        data += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

void TextFile::append(const char* data, size_t len) {
    if (used_ + len > sizeof buf_) {
        if (!write_out(buf_, used_)) {
            failed_ = true;
            return;
        }
        used_ = 0;
        if (len > sizeof buf_) {
            if (!write_out(data, len)) failed_ = true;
            return;
        }
    }
    std::memcpy(buf_ + used_, data, len);
    used_ += len;
}

void TextFile::write(std::string_view text) {
    if (fd_ < 0 || failed_) return;
    if (text.size() <= (sizeof buf_ - used_) / 2) {
        // Room even if every byte is a line end: no flush can come between.
        char* out = buf_ + used_;
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p != end) {
            const char* nl =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* const stop = nl == nullptr ? end : nl;
            std::memcpy(out, p, static_cast<size_t>(stop - p));
            out += stop - p;
            if (nl == nullptr) break;
            std::memcpy(out, "\r\n", 2);
            out += 2;
            p = nl + 1;
        }
        used_ = static_cast<size_t>(out - buf_);
        return;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0 && fd_ >= 0 && !failed_) {
        const void* nl = std::memchr(p, '\n', left);
        if (nl == nullptr) {
            append(p, left);
            return;
        }
        const size_t n = static_cast<size_t>(static_cast<const char*>(nl) - p);
        append(p, n);
        if (failed_) return;
        append("\r\n", 2);
        p += n + 1;
        left -= n + 1;
    }
}

void TextFile::write_line(std::string_view text) {
    // Most lines fit the buffer and hold no line end of their own.
    if (fd_ >= 0 && !failed_ && used_ + text.size() + 2 <= sizeof buf_ &&
        std::memchr(text.data(), '\n', text.size()) == nullptr) {
        std::memcpy(buf_ + used_, text.data(), text.size());
        used_ += text.size();
        buf_[used_++] = '\r';
        buf_[used_++] = '\n';
        return;
    }
    write(text);
    if (fd_ >= 0 && !failed_) append("\r\n", 2);
}

char* TextFile::begin_block_after_flush(size_t size) {
    if (fd_ < 0 || failed_ || size > sizeof buf_) return nullptr;
    if (used_ + size > sizeof buf_) {
        if (!write_out(buf_, used_)) {
            failed_ = true;
            return nullptr;
        }
        used_ = 0;
    }
    return buf_ + used_;
}

void TextFile::printf(const char* fmt, ...) {
    char line[512];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    if (n < 0) return;
    write(std::string_view(line, static_cast<size_t>(n) < sizeof line ? n : sizeof line - 1));
}

bool TextFile::flush() {
    if (fd_ < 0) return false;
    if (!failed_ && used_ > 0) {
        if (!write_out(buf_, used_)) failed_ = true;
        used_ = 0;
    }
    return !failed_;
}

bool TextFile::commit() {
    if (fd_ < 0) return false;
    bool good = flush();
    if (kind_ == Kind::unnamed && good) {
        good = link_into_place();
    } else {
        if (::close(fd_) != 0) good = false;
        fd_ = -1;
        if (kind_ == Kind::named) {
            if (good && ::rename(temp_path_.c_str(), final_path_.c_str()) != 0) good = false;
            if (!good) ::unlink(temp_path_.c_str());
            forget_temp_name();
        }
    }
    kind_ = Kind::direct;
    used_ = 0;
    return good;
}

void TextFile::discard() {
    if (fd_ < 0) return;
    if (kind_ == Kind::direct) flush();
    ::close(fd_);  // an unnamed file goes with it
    fd_ = -1;
    if (kind_ == Kind::named) {
        ::unlink(temp_path_.c_str());
        forget_temp_name();
    }
    kind_ = Kind::direct;
    used_ = 0;
}
