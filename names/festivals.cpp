// SPDX-License-Identifier: MIT
#include "names/festivals.h"

#include <array>
#include <string_view>

namespace {

using names::Festival;
using names::festivals;

// An empty text is refused because festival_by_day could not tell it from a day without a
// festival.
constexpr bool texts_fit() {
    for (const Festival& f : festivals)
        if (f.text.empty() || f.text.size() > festival_room || f.wylie.empty()) return false;
    return true;
}
static_assert(texts_fit());

}  // namespace

// Festival texts by month and lunar day.
constexpr std::array<std::array<std::string_view, 31>, 13> festival_by_day = [] {
    std::array<std::array<std::string_view, 31>, 13> t{};
    // at() turns a month above 12 or a day above 30 into a compile error; of two festivals on one
    // day, the later entry stays.
    for (const Festival& f : festivals)
        t.at(static_cast<size_t>(f.month)).at(static_cast<size_t>(f.day)) = f.text;
    return t;
}();
