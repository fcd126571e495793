// SPDX-License-Identifier: MIT
// Where a command's data goes: standard output, or a file named by
// --output written the safe way.
//
// Standard output is buffered and every write is checked: a reader that
// went away ends the program quietly (pipe_closed), any other fault is a
// failure naming "standard output".  A file is written under a temporary
// name in its own folder and renamed into place by commit() only when
// complete; a failed or abandoned file leaves nothing behind, and an
// earlier file of that name stays as it was.  A link is followed; a device
// or FIFO is written in place, /dev/stdout and /dev/fd/N through the open
// descriptor (output/text_file.h says what is done with each kind of path).  Bytes are written as given
// (no CR LF conversion: JSON, CSV, HTML and text alike).
//
// Nothing reaches standard output before the first 64 KiB have gathered or
// commit() is called, so an error found while the data is being made still
// leaves standard output empty.  An Output destroyed without commit()
// delivers nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tsurphu::output {
class TextFile;
}

namespace cli {

class Output {
  public:
    // Standard output for an empty path or "-", else the file `path` (its
    // temporary file is created at once; failure if it cannot be).
    explicit Output(std::string path = {});
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    void write(std::string_view bytes);
    Output& operator<<(std::string_view bytes) {
        write(bytes);
        return *this;
    }
    // Everything delivered: standard output flushed, or the file renamed
    // into place.  Throws failure or pipe_closed.
    void commit();

    // Standard output, and it is a terminal (colour and highlighting may be
    // used when colour_wanted() agrees).
    bool to_terminal() const;
    // "standard output" or the file's path, for messages.
    std::string_view name() const;

  private:
    void flush_stdout();
    // The file could not be written: it is removed, and failure thrown.
    [[noreturn]] void fail_file(int err);

    std::string path_;
    std::unique_ptr<tsurphu::output::TextFile> file_;
    std::string buffer_;  // standard output's bytes not yet written
};

}  // namespace cli
