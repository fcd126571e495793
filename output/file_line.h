// SPDX-License-Identifier: MIT
// Lines of calendar_out() built in place, straight in the file's buffer.
#pragma once

#include <cstring>

#include "output/line_builder.h"
#include "output/run_files.h"

namespace tsurphu::output {

// Calls build(LineBuilder&) to write the line (without its line end), then
// ends it with CR LF.  A line is cut after text_line_size - 1 bytes.  Once
// a write has failed nothing more is built.
template <class Build>
void file_line(Build&& build) {
    char* const at = calendar_out().begin_block(text_line_size + 2);
    if (at == nullptr) return;
    LineBuilder line(at, text_line_size);
    build(line);
    const size_t len = line.view().size();
    std::memcpy(at + len, "\r\n", 2);
    calendar_out().end_block(len + 2);
}

// Calls build(LineBuilder&) to write whole lines, their line ends included,
// at most `room` bytes in all.  Once a write has failed nothing is built.
template <size_t room, class Build>
void file_lines(Build&& build) {
    constexpr size_t size = room + 1;  // the builder leaves its last byte free
    char* const at = calendar_out().begin_block(size);
    if (at == nullptr) return;
    LineBuilder lines(at, size);
    build(lines);
    calendar_out().end_block(lines.view().size());
}

}  // namespace tsurphu::output
