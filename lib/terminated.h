// SPDX-License-Identifier: MIT
// The check that every text of a name table is followed by a NUL, so that
// the library's names are C strings too (calendar.h; the C interface hands
// them out as they are).
#pragma once

#include <string_view>
#include <type_traits>

namespace tsurphu::detail {

// True when every entry of `table` (an array of string views written as
// string literals, of names::Text, or of arrays of those) is followed by a
// NUL: a literal has it, a Text has room left for it (its bytes start as
// zeros).  An empty view may have no data at all: "" stands for it.
template <class Table>
constexpr bool terminated_texts(const Table& table) {
    for (const auto& t : table) {
        using T = std::remove_cvref_t<decltype(t)>;
        if constexpr (requires { t.view(); }) {
            if (t.size >= T::capacity) return false;
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            if (!t.empty() && t.data()[t.size()] != '\0') return false;
        } else if (!terminated_texts(t)) {
            return false;
        }
    }
    return true;
}

}  // namespace tsurphu::detail
