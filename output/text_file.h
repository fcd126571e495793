// SPDX-License-Identifier: MIT
// Output text files with CR LF line ends and checked writes.
//
// Every "\n" written becomes the pair 0x0D 0x0A.  Bytes are gathered in a
// fixed buffer and handed to the system in large blocks; any failure (a
// full disk, an I/O error) is remembered and reported by `ok()` and by
// `commit()`, never ignored.
//
// A file created with `create_replacing` appears under its name only when
// it is complete, so a failed run leaves an earlier file of that name
// intact, and a run that is ended leaves no temporary file.  What is at the
// path is treated as a shell redirection and cp would treat it:
// - a name of one of the process's open descriptors (/dev/stdout,
//   /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written through that
//   descriptor as it stands, at its offset and in its append mode;
// - links are followed by the kernel (with the system's link protections),
//   and what they name is replaced (or created, for a dangling link): the
//   link stays a link;
// - a device, a FIFO or a socket is opened and written in place;
// - a folder is refused (EISDIR), and so is a file the process may not
//   write (EACCES), which stays as it is;
// - a file the process may write but not replace (in a folder it cannot
//   write, or another's file in a sticky folder) is written over once the
//   whole text is ready, as cp writes it: not atomic, a failure part-way
//   leaves it cut;
// - a replaced file keeps its mode, and its owner and group as far as the
//   process may give them;
// - the temporary name is cut to fit one name of the folder (NAME_MAX).
// Replacing is a rename, so hard links to the earlier file keep the
// earlier contents.  How the file is made:
// - where the system allows (Linux, a file system with O_TMPFILE, /proc),
//   the file is made without a name in the folder of `path`.  `commit()`
//   links it to `path` when that name is free, else to a temporary name
//   beside it ("PATH.tmp-PID-N") which is at once renamed over the earlier
//   file.  A process killed outright (SIGKILL, a power loss) before that
//   leaves nothing: a file without a name goes with its last descriptor.
// - elsewhere the file is written under the temporary name from the start
//   and renamed into place by `commit()`.
// Either way a temporary name, while it exists, is noted in
// `unfinished_files`, whose remove_all() the handlers of the signals that
// end the program call.
// A file created with `create_direct` (report.dat) is written in place and
// grows by whole blocks: each flush() either writes all that was gathered
// since the one before, or (a full disk) takes back what of it reached the
// file and returns false, so the file ends with the last whole block.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tsurphu::output {

class TextFile {
  public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();

    // Creates the file that commit() puts at `path`; false if it cannot be
    // created.
    bool create_replacing(const char* path);
    // Creates (or empties) `path` itself; false if it cannot be created.
    bool create_direct(const char* path);

    bool is_open() const { return fd_ >= 0; }
    // A replacing create that found a device, FIFO or socket: its bytes go
    // straight to it rather than to a new file.
    bool writes_in_place() const { return kind_ == Kind::in_place; }
    // No write has failed since the file was created.
    bool ok() const { return !failed_; }

    // Appends text, turning each "\n" into CR LF.  Ignored once a write failed.
    void write(std::string_view text);
    // Appends bytes as they are, without turning "\n" into CR LF (for
    // formats whose line ends are LF).  Ignored once a write failed.
    void write_bytes(std::string_view bytes) {
        if (fd_ >= 0 && !failed_) append(bytes.data(), bytes.size());
    }
    // write(text) followed by one line end.
    void write_line(std::string_view text);
    // Text built straight in the buffer: begin_block gives room for `size`
    // bytes (nullptr once a write failed or no file is open), the caller
    // builds there, and end_block keeps the first `len` of them (len <= size)
    // as they are, line ends included.
    char* begin_block(size_t size) {
        if (fd_ >= 0 && !failed_ && used_ + size <= sizeof buf_) return buf_ + used_;
        return begin_block_after_flush(size);
    }
    void end_block(size_t len) { used_ += len; }
    // printf-style formatting, then write().
    void printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Hands buffered bytes to the system; false if any write so far failed.
    // A direct file is cut back to its length at the flush before, and
    // writes again after it.
    bool flush();

    // Replacing file: flushes, closes and puts the file in place.  Direct
    // file: flushes and closes.  False (and nothing left of the new file,
    // the earlier file untouched) if anything failed.
    bool commit();
    // Closes and drops the replacing file (direct file: flushes and closes).
    void discard();

  private:
    // direct: report.dat, created or emptied; in_place: a device, FIFO or
    // socket found at a replacing create's path, written as it is; named,
    // unnamed: the replacing file, under a temporary name or none.
    // rewrite: a file that may be written but not replaced, its new text
    // gathered apart and written over it by commit().
    enum class Kind { direct, in_place, named, unnamed, rewrite };

    // The descriptor a path such as /dev/stdout or /dev/fd/3 names; -1 for
    // a path that names none, -2 (errno EBADF) for one that is not open.
    static int named_descriptor(const char* path);
    // Writes through a copy of the open descriptor `fd`.
    bool open_descriptor(int fd);
    // Writes to `fd` (a device, FIFO, socket or named descriptor) as it
    // stands; false (errno kept) for -1.
    bool write_in_place(int fd);
    // create_replacing where no file is found: a free name, or a dangling
    // link, whose target is created.
    bool create_where_nothing_is(const char* path);
    // The name a new file takes to replace the file `found` opened at
    // `path`, into final_path_: `path` itself, or where its link leads;
    // false for a link without /proc.
    bool final_name(const char* path, int found);
    // The path the kernel found for `fd`, from /proc; false without /proc.
    static bool resolved_name(int fd, std::string& name);
    // Whether a sticky folder lets the process rename a new file over
    // `file` at `path` (whether the folder may be written at all, the
    // create tells).
    static bool replaceable(const std::string& path, const struct stat& file);
    // The new file of a replacing create at final_path_; `earlier`, the
    // file it replaces, if any, gives its owner and mode.
    bool open_replacing(const struct stat* earlier);
    // Opens the device, FIFO or socket at `path` for writing.
    bool open_in_place(const char* path);
    // Opens `path` to be written over at commit().
    bool open_rewrite(const char* path);
    // A rewrite of rewrite_fd_: the text gathered in memory until commit().
    bool open_gathering();
    // commit() of a rewrite: the gathered text over the earlier contents.
    bool copy_into_rewritten();
    // The end of a direct file's flush: its whole length noted, or, after a
    // failed write, the file cut back to the length noted before.
    bool settle_direct();
    // The new file gets the earlier one's owner, group and mode, as far as
    // the process may give them.
    void keep_owner_and_mode(const struct stat& earlier) const;
    // Starts the writing out of the file's data, without waiting for it.
    void start_writeback() const;
    // Renames temp_path_ over final_path_; false (errno set) if it fails.
    bool rename_into_place() const;

    // The unnamed file of a replacing create, or -1 where there is none.
    int open_unnamed() const;
    // Opens the file under a fresh temporary name; false if it cannot.
    bool open_named();
    // Puts the complete unnamed file in place and closes it; false (nothing
    // left behind, the earlier file untouched) if anything failed.
    bool link_into_place();
    // The next temporary name for final_path_, into temp_path_ (and noted).
    void next_temp_name();
    void forget_temp_name();

    bool write_out(const char* data, size_t len);
    // begin_block when the buffer has no room left for the block (or
    // nothing can be written).
    char* begin_block_after_flush(size_t size);
    // Raw bytes into the buffer (no line-end conversion); sets failed_.
    void append(const char* data, size_t len);

    int fd_ = -1;
    int rewrite_fd_ = -1;  // the file a rewrite writes over, while open
    off_t whole_size_ = 0;  // a direct file's length at its last good flush
    bool failed_ = false;
    Kind kind_ = Kind::direct;
    std::string final_path_;
    std::string temp_path_;
    int temp_slot_ = -1;  // unfinished_files slot of temp_path_, while noted
    size_t used_ = 0;
    // Room for a whole calendar file (at most some 66 KB), so that one goes out in
    // one write.
    char buf_[1 << 17];
};

}  // namespace tsurphu::output
