#include "export/csv.h"

#include <algorithm>

namespace exports {

namespace {

bool needs_quotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

char* write_csv_field(char* out, std::string_view text) {
    if (!needs_quotes(text)) return std::copy(text.begin(), text.end(), out);
    *out++ = '"';
    for (const char c : text) {
        if (c == '"') *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

void append_csv_field(std::string& out, std::string_view text) {
    const size_t at = out.size();
    out.resize(at + csv_field_room(text));
    out.resize(static_cast<size_t>(write_csv_field(out.data() + at, text) - out.data()));
}

}  // namespace exports
