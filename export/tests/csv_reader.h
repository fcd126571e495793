// SPDX-License-Identifier: MIT
// A reader of one CSV record as RFC 4180 defines it, written apart from the
// writers it checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace export_testing {

// The fields of the record at the start of `text`, which must end in CR LF;
// `text` is left past it.  nullopt for a malformed record.
inline std::optional<std::vector<std::string>> read_csv_record(std::string_view& text) {
    std::vector<std::string> fields(1);
    size_t i = 0;
    bool quoted = false, was_quoted = false;
    while (i < text.size()) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    fields.back() += '"';
                    i += 2;
                    continue;
                }
                quoted = false;
            } else {
                fields.back() += c;
            }
            ++i;
            continue;
        }
        if (c == '"') {
            if (was_quoted || !fields.back().empty()) return std::nullopt;
            quoted = was_quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
            was_quoted = false;
        } else if (c == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n') return std::nullopt;
            text.remove_prefix(i + 2);
            return fields;
        } else if (c == '\n' || was_quoted) {
            return std::nullopt;
        } else {
            fields.back() += c;
        }
        ++i;
    }
    return std::nullopt;
}

}  // namespace export_testing
