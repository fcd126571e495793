// Lines of out_file built in place, straight in the file's buffer.
#pragma once

#include "output/run_files.h"
#include "output/line_builder.h"

// Calls build(LineBuilder&) to write the line (without its line end), then
// ends it with CR LF.  Once a write has failed nothing more is built.
template <class Build>
void file_line(Build&& build) {
    constexpr size_t room = text_line_size;  // as much as out_line holds
    char* const at = out_file.begin_line(room);
    if (at == nullptr) return;
    LineBuilder line(at, room);
    build(line);
    out_file.end_line(line.view().size());
}

// Calls build(LineWriter&) to write whole lines, their line ends included,
// at most `room` bytes in all.  Once a write has failed nothing is built.
template <size_t room, class Build>
void file_lines(Build&& build) {
    char* const at = out_file.begin_line(room);
    if (at == nullptr) return;
    LineWriter lines(at);
    build(lines);
    out_file.end_lines(static_cast<size_t>(lines.end() - at));
}
