// SPDX-License-Identifier: MIT
// Fields of comma-separated values as RFC 4180 has them: a field that holds
// a comma, a double quote or a line break is put in double quotes, with
// each double quote inside doubled; any other field stands as it is.
// Records end in CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace exports {

// The most bytes write_csv_field takes for `text`.
constexpr size_t csv_field_room(std::string_view text) {
    return 2 * text.size() + 2;
}

// Writes `text` as one field at `out`; gives the end of what it wrote.
char* write_csv_field(char* out, std::string_view text);

// Appends `text` as one field.
void append_csv_field(std::string& out, std::string_view text);

}  // namespace exports
