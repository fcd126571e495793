// SPDX-License-Identifier: MIT
// A font file named on the command line, read whole and safely: only a
// regular file (never a device, a FIFO or a folder, and never waiting on
// one), of at most max_font_bytes, whose first bytes are a font's
// signature; refused with a usage error naming `option` otherwise.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace print {

// Well above any font (the largest CJK fonts are some 20 MB).
inline constexpr size_t max_font_bytes = 50u << 20;

std::string read_font_file(const std::string& path, std::string_view option);

}  // namespace print
