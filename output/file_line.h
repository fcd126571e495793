// One line of out_file built in place, straight in the file's buffer.
#pragma once

#include "engine/state.h"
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
