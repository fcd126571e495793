// SPDX-License-Identifier: MIT
// A font file named on the command line, looked at before anything reads
// it: only a regular file (never a device, a FIFO or a folder, and never
// waiting on one), of at most 50 MB, that begins as a font does.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace print {

// Well above any font (the largest CJK fonts are some 20 MB).
inline constexpr int64_t font_file_limit = 50 * 1024 * 1024;

// Throws std::invalid_argument, its message naming `path` and what is
// wrong, when the file cannot be opened, is not a regular file, is larger
// than the limit, or does not begin with the signature of a TrueType,
// OpenType, TrueType collection, WOFF or WOFF2 font.
void check_font_file(const std::string& path);

// The whole of such a file, for a document to carry (a collection is
// refused: a page can carry one font only); a usage error naming `option`
// where check_font_file would throw.
std::string read_font_file(const std::string& path, std::string_view option);

}  // namespace print
