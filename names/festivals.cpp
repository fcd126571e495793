// SPDX-License-Identifier: MIT
#include "names/festivals.h"

#include <array>
#include <string_view>


namespace {

struct Festival {
    int32_t month;  // 1..12
    int32_t day;    // 1..30
    std::string_view text;
};

constexpr std::array<Festival, 7> festivals = {{
    {1, 1, "From 1st to 15th, Demonstration of Miracles."},
    {3, 15, "Revelation of the Kalacakra Tantra."},
    {4, 8, "Birth of the Buddha."},
    {4, 15, "Enlightenment and Parinirvana of the Buddha."},
    {6, 4, "Turning of the Wheel of the Dharma."},
    {6, 15, "The Buddha's entry into the womb of his mother."},
    {9, 22, "Descent of the Buddha from the realm of the gods."},
}};

constexpr bool texts_fit() {
    for (const Festival& f : festivals)
        if (f.text.empty() || f.text.size() > festival_room) return false;
    return true;
}
static_assert(texts_fit());

}  // namespace

// Festival texts by month and lunar day.
constexpr std::array<std::array<std::string_view, 31>, 13> festival_by_day = [] {
    std::array<std::array<std::string_view, 31>, 13> t{};
    for (const Festival& f : festivals)
        t.at(static_cast<size_t>(f.month)).at(static_cast<size_t>(f.day)) = f.text;
    return t;
}();
