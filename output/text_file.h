// Output text files with CR LF line ends and checked writes.
//
// Every "\n" written becomes the pair 0x0D 0x0A.  Bytes are gathered in a
// fixed buffer and handed to the system in large blocks; any failure (a
// full disk, an I/O error) is remembered and reported by `ok()` and by
// `commit()`, never ignored.
//
// A file created with `create_replacing` is written under a temporary name
// in the same folder and renamed into place by `commit()` only when it is
// complete, so a failed run leaves an earlier file of that name intact.
// A file created with `create_direct` (report.dat) is written in place.
#pragma once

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

    // Creates a temporary file beside `path`; false if it cannot be created.
    bool create_replacing(const char* path);
    // Creates (or empties) `path` itself; false if it cannot be created.
    bool create_direct(const char* path);

    bool is_open() const { return fd_ >= 0; }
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
    // One line formatted straight into the buffer: begin_line gives room for
    // `size` bytes (nullptr once a write failed or no file is open), the
    // caller writes the line there without line ends, and end_line adds
    // CR LF after its first `len` bytes (len < size).
    char* begin_line(size_t size) {
        if (fd_ >= 0 && !failed_ && used_ + size + 2 <= sizeof buf_) return buf_ + used_;
        return begin_line_after_flush(size);
    }
    void end_line(size_t len) {
        std::memcpy(buf_ + used_ + len, "\r\n", 2);
        used_ += len + 2;
    }
    // Whole lines at once: after begin_line, the caller wrote `len` bytes
    // there (len <= size + 2), their own CR LF line ends included.
    void end_lines(size_t len) { used_ += len; }
    // printf-style formatting, then write().
    void printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Hands buffered bytes to the system; false if any write so far failed.
    bool flush();

    // Replacing file: flushes, closes and renames the temporary file into
    // place.  Direct file: flushes and closes.  False (and the temporary file
    // removed, the earlier file untouched) if anything failed.
    bool commit();
    // Closes and removes the temporary file (direct file: just closes).
    void discard();

    // Test hook: after this many more bytes reach the system, writes fail as
    // on a full disk.  A negative value turns the hook off.
    static void fail_writes_after(long long bytes);

  private:
    bool write_out(const char* data, size_t len);
    // begin_line when the buffer has no room left for the line (or nothing
    // can be written).
    char* begin_line_after_flush(size_t size);
    // Raw bytes into the buffer (no line-end conversion); sets failed_.
    void append(const char* data, size_t len);

    int fd_ = -1;
    bool failed_ = false;
    bool replacing_ = false;
    std::string final_path_;
    std::string temp_path_;
    size_t used_ = 0;
    // Room for a whole calendar file (at most some 66 KB), so that one goes out in
    // one write.
    char buf_[1 << 17];
};
