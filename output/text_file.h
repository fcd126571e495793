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
// - a symbolic link is followed, and what it names is replaced (or
//   created, for a dangling link): the link stays a link;
// - a device, a FIFO or a socket is opened and written in place;
// - a folder is refused (EISDIR), and so is a file the process may not
//   write (EACCES), which stays as it is;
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
// A file created with `create_direct` (report.dat) is written in place.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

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
    enum class Kind { direct, in_place, named, unnamed };

    // Follows the links `path` names, if any, to the path they lead to
    // (which may not exist); false (errno set) for a loop or an unreadable
    // link.  `exists` tells whether something is there, `st` what.
    static bool follow_links(std::string& path, struct stat& st, bool& exists);
    // Opens the device, FIFO or socket at final_path_ for writing.
    bool open_in_place();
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
