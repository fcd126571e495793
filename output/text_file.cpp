// SPDX-License-Identifier: MIT
#include "output/text_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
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
#include "testing/hooks.h"

namespace tsurphu::output {

namespace {
// Test hooks (testing/hooks.h): bytes left before writes fail, -1 = off.  Atomic: the workers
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

namespace {

// Whether the descriptor (O_PATH, O_NOFOLLOW) stands for a symbolic link.
bool is_link(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

TextFile::~TextFile() {
    discard();
}

bool TextFile::create_replacing(const char* path) {
    discard();
    // A name of one of the process's open descriptors (/dev/stdout, /dev/fd/N)
    // is written through that descriptor as it stands, as `>` does: its
    // offset and append mode are the shell's, so `>> log` keeps what follows.
    if (const int named = named_descriptor(path); named != -1) {
        if (named < 0) return false;
        return open_descriptor(named);
    }
    // The name itself first, its link not followed: most often nothing is
    // there (a fresh run of calendar files), which this one look tells, a
    // dangling link included; what is there and is no link is the file
    // itself.
    int found = ::open(path, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (found < 0 && errno == ENOENT) {
        final_path_ = path;  // a free name (or a folder that is not there)
        return open_replacing(nullptr);
    }
    if (found >= 0 && is_link(found)) {
        ::close(found);
        found = -1;
    }
    // Else the kernel follows the links, with the system's protections
    // (such as fs.protected_symlinks): what they lead to is looked at
    // through a descriptor, never by a name read by hand.
    if (found < 0) found = ::open(path, O_PATH | O_CLOEXEC);
    if (found < 0) {
        if (errno != ENOENT) return false;
        return create_where_nothing_is(path);
    }
    struct stat st;
    if (::fstat(found, &st) != 0) {
        const int err = errno;
        ::close(found);
        errno = err;
        return false;
    }
    bool good = false;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        // A device, a FIFO or a socket is not replaced but written, as a
        // shell redirection writes it.
        good = open_in_place(path);
    } else if (::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
        // A file the process may not write is left as it is, as cp leaves it.
    } else if (!final_name(path, found)) {
        // A link, without /proc to tell the name it leads to: the file is
        // written where it is.
        good = open_rewrite(path);
    } else if (!replaceable(final_path_, st)) {
        // A file the process may write but not replace (another's in a
        // sticky folder) is written over, as cp does.
        good = open_rewrite(path);
    } else {
        good = open_replacing(&st);
        // So is one in a folder the process may not write.
        if (!good && (errno == EACCES || errno == EPERM || errno == EROFS)) good = open_rewrite(path);
    }
    const int err = errno;
    ::close(found);
    errno = err;
    return good;
}

int TextFile::named_descriptor(const char* path) {
    // Linux names each of a process's descriptors in /proc and in /dev.
    const std::string_view p(path);
    std::string_view number;
    if (p == "/dev/stdout") number = "1";
    else if (p == "/dev/stderr") number = "2";
    else if (p.starts_with("/dev/fd/")) number = p.substr(8);
    else if (p.starts_with("/proc/self/fd/")) number = p.substr(14);
    else return -1;
    int fd = -1;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), fd);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || fd < 0)
        return -1;  // not a descriptor's name: an ordinary path
    if (::fcntl(fd, F_GETFD) < 0) {
        errno = EBADF;
        return -2;
    }
    return fd;
}

bool TextFile::open_descriptor(int fd) {
    return write_in_place(::fcntl(fd, F_DUPFD_CLOEXEC, 3));
}

bool TextFile::write_in_place(int fd) {
    fd_ = fd;
    if (fd_ < 0) return false;
    kind_ = Kind::in_place;
    failed_ = false;
    used_ = 0;
    return true;
}

bool TextFile::create_where_nothing_is(const char* path) {
    struct stat st;
    if (::lstat(path, &st) != 0 || !S_ISLNK(st.st_mode)) {
        final_path_ = path;  // a free name (or a folder that is not there)
        return open_replacing(nullptr);
    }
    // A dangling link: the kernel creates what it names, which tells the
    // name; the empty file then makes way for the whole one.
    const int made = ::open(path, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    if (made < 0) return false;
    const bool named = resolved_name(made, final_path_);
    if (!named) {
        rewrite_fd_ = made;  // written where it is
        return open_gathering();
    }
    ::unlink(final_path_.c_str());
    ::close(made);
    return open_replacing(nullptr);
}

bool TextFile::final_name(const char* path, int found) {
    struct stat st;
    if (::lstat(path, &st) == 0 && !S_ISLNK(st.st_mode)) {
        final_path_ = path;  // the file itself: a rename at `path` replaces it
        return true;
    }
    return resolved_name(found, final_path_);
}

bool TextFile::resolved_name(int fd, std::string& name) {
    char target[PATH_MAX];
    const ssize_t n = ::readlink(fd_path(fd).text, target, sizeof target);
    if (n <= 0 || static_cast<size_t>(n) == sizeof target || target[0] != '/') return false;
    name.assign(target, static_cast<size_t>(n));
    return true;
}

bool TextFile::replaceable(const std::string& path, const struct stat& file) {
    // In a sticky folder only the file's owner, the folder's, or a process
    // that may act for any owner renames over a file.
    const uid_t me = ::geteuid();
    if (file.st_uid == me || me == 0) return true;
    struct stat dir;
    if (::stat(folder_of(path).c_str(), &dir) != 0) return true;  // the create will tell
    return !(dir.st_mode & S_ISVTX) || dir.st_uid == me;
}

bool TextFile::open_replacing(const struct stat* earlier) {
    kind_ = Kind::unnamed;
    fd_ = open_unnamed();
    if (fd_ < 0) {
        kind_ = Kind::named;
        if (!open_named()) return false;
    }
    if (earlier != nullptr) keep_owner_and_mode(*earlier);
    failed_ = false;
    used_ = 0;
    return true;
}

bool TextFile::open_in_place(const char* path) {
    return write_in_place(::open(path, O_WRONLY | O_NOCTTY | O_CLOEXEC));
}

bool TextFile::open_rewrite(const char* path) {
    // Opened now, so that a file that cannot be written is refused before
    // anything is made.
    rewrite_fd_ = ::open(path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (rewrite_fd_ < 0) return false;
    return open_gathering();
}

bool TextFile::open_gathering() {
    // The file is emptied and written only once the whole text is ready,
    // which until then goes to an anonymous file in memory.
    fd_ = ::memfd_create("tsurphu-output", MFD_CLOEXEC);
    if (fd_ < 0) {
        const int err = errno;
        ::close(rewrite_fd_);
        rewrite_fd_ = -1;
        errno = err;
        return false;
    }
    kind_ = Kind::rewrite;
    failed_ = false;
    used_ = 0;
    return true;
}

bool TextFile::copy_into_rewritten() {
    // The whole text is in fd_: it goes over the earlier contents from the
    // start, and the file is cut to its length.
    const off_t size = ::lseek(fd_, 0, SEEK_CUR);
    if (size < 0 || ::lseek(rewrite_fd_, 0, SEEK_SET) != 0) return false;
    const int gathered = fd_;
    off_t at = 0;
    bool good = true;
    while (good && at < size) {
        const ssize_t got = ::pread(gathered, buf_,
                                    static_cast<size_t>(std::min<off_t>(sizeof buf_, size - at)), at);
        if (got < 0 && errno == EINTR) continue;
        // write_out writes to fd_ (and honours the failing-write test hook).
        fd_ = rewrite_fd_;
        good = got > 0 && write_out(buf_, static_cast<size_t>(got));
        fd_ = gathered;
        at += got;
    }
    return good && ::ftruncate(rewrite_fd_, size) == 0;
}

void TextFile::keep_owner_and_mode(const struct stat& earlier) const {
    // The owner where the process may give it, else the group where it
    // may; then the mode, which a change of owner may have cut.
    if (::fchown(fd_, earlier.st_uid, earlier.st_gid) != 0 &&
        ::fchown(fd_, static_cast<uid_t>(-1), earlier.st_gid) != 0) {
        // Neither: the file stays the process's own, with its own group.
    }
    if (::fchmod(fd_, earlier.st_mode & 07777) != 0) {
        // The mode of a file the process owns can always be set.
    }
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
    // Without /proc the file could never be given a name.  Looked at with
    // the first unnamed file only: the answer holds for the whole run.
    static std::atomic<int> proc_paths{-1};  // -1: not looked at yet
    int known = proc_paths.load(std::memory_order_relaxed);
    if (known < 0) {
        known = ::access(fd_path(fd).text, F_OK) == 0 ? 1 : 0;
        proc_paths.store(known, std::memory_order_relaxed);
    }
    if (known == 0) {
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
        const unfinished_files::Making making;
        if (making.refused()) break;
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
    std::string suffix = ".tmp-";
    suffix.append(pid, pid_end).append(1, '-').append(count, count_end);
    // The temporary name is the file's own name and the suffix, the name
    // cut short where both would not fit one name of the folder.
    const size_t slash = final_path_.rfind('/');
    const size_t base = slash == std::string::npos ? 0 : slash + 1;
    const size_t room = NAME_MAX - suffix.size();
    temp_path_.assign(final_path_, 0, base + std::min(final_path_.size() - base, room));
    temp_path_ += suffix;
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
        start_writeback();
        for (int i = 0; i < temp_tries && !linked; ++i) {
            const unfinished_files::Making making;
            if (making.refused()) break;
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
        good = good && rename_into_place();
        if (!good) ::unlink(temp_path_.c_str());
    }
    forget_temp_name();
    return good;
}

void TextFile::start_writeback() const {
    // A file system may write out the new file's data within the rename
    // that replaces an earlier file (ext4 does): started now, before the
    // temporary name exists, that work is out of the rename's moment.
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

bool TextFile::rename_into_place() const {
    // The earlier file is held open across the rename, so that its data is
    // given back to the file system only at the close, after the new file
    // has its name: the rename itself, the moment in which both names
    // exist, stays a matter of microseconds however large the earlier file.
    const int earlier = ::open(final_path_.c_str(), O_PATH | O_CLOEXEC);
    const bool good = ::rename(temp_path_.c_str(), final_path_.c_str()) == 0;
    const int err = errno;
    if (earlier >= 0) ::close(earlier);
    errno = err;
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
    whole_size_ = 0;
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
    if (kind_ == Kind::direct) return settle_direct();
    return !failed_;
}

bool TextFile::settle_direct() {
    if (!failed_) {
        const off_t at = ::lseek(fd_, 0, SEEK_CUR);
        if (at >= 0) whole_size_ = at;
        return true;
    }
    // What was written since the last flush is taken back: the file ends
    // where the last whole block did, and the next block may try again.
    const int err = errno;
    if (::ftruncate(fd_, whole_size_) == 0 && ::lseek(fd_, whole_size_, SEEK_SET) == whole_size_)
        failed_ = false;
    errno = err;
    return false;
}

bool TextFile::commit() {
    if (fd_ < 0) return false;
    bool good = flush();
    if (kind_ == Kind::unnamed && good) {
        good = link_into_place();
    } else if (kind_ == Kind::rewrite) {
        good = good && copy_into_rewritten();
        if (::close(rewrite_fd_) != 0) good = false;
        ::close(fd_);
        rewrite_fd_ = fd_ = -1;
    } else {
        if (kind_ == Kind::named && good) start_writeback();
        if (::close(fd_) != 0 && good) good = false;
        fd_ = -1;
        if (kind_ == Kind::named) {
            good = good && rename_into_place();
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
    if (kind_ == Kind::direct) flush();  // report.dat keeps what was written
    ::close(fd_);                        // an unnamed file goes with it
    fd_ = -1;
    if (rewrite_fd_ >= 0) ::close(rewrite_fd_);  // the earlier contents untouched
    rewrite_fd_ = -1;
    if (kind_ == Kind::named) {
        ::unlink(temp_path_.c_str());
        forget_temp_name();
    }
    kind_ = Kind::direct;
    used_ = 0;
}

}  // namespace tsurphu::output

void tsurphu::test_hooks::fail_writes_after(long long bytes) {
    output::fail_budget = bytes < 0 ? -1 : bytes;
}

void tsurphu::test_hooks::use_unnamed_files(bool on) {
    output::unnamed_files = on;
}
