// SPDX-License-Identifier: MIT
// A font file named on the command line, looked at before any font library
// reads it: only a regular file, of at most 50 MB, that begins as a font
// does.  Opening never waits on a FIFO.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace print {

inline constexpr int64_t font_file_limit = 50 * 1024 * 1024;

// Throws std::invalid_argument, its message naming `path` and what is
// wrong, when the file cannot be opened, is not a regular file, is larger
// than the limit, or does not begin with the signature of a TrueType,
// OpenType, TrueType collection, WOFF or WOFF2 font.
void check_font_file(const std::string& path);

}  // namespace print
