// SPDX-License-Identifier: MIT
// Buddhist festivals by month and lunar day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The longest festival text, in bytes: each is checked against it
// (festivals.cpp), and a calendar line holds it (output/run_files.cpp).
inline constexpr size_t festival_room = 64;

namespace names {

// A festival: its day, its text in the calendar files, and its name in
// Wylie (its Tibetan form is names/tibetan.h's festivals_bo).
struct Festival {
    int32_t month;  // 1..12
    int32_t day;    // 1..30
    std::string_view text;
    std::string_view wylie;
};

inline constexpr std::array<Festival, 7> festivals = {{
    {1, 1, "From 1st to 15th, Demonstration of Miracles.", "cho 'phrul dus chen"},
    {3, 15, "Revelation of the Kalacakra Tantra.", "dus 'khor rgyud gsungs pa'i dus chen"},
    {4, 8, "Birth of the Buddha.", "sku bltams pa'i dus chen"},
    {4, 15, "Enlightenment and Parinirvana of the Buddha.", "sa ga zla ba'i dus chen"},
    {6, 4, "Turning of the Wheel of the Dharma.", "chos 'khor dus chen"},
    {6, 15, "The Buddha's entry into the womb of his mother.", "lhums su zhugs pa'i dus chen"},
    {9, 22, "Descent of the Buddha from the realm of the gods.", "lha babs dus chen"},
}};

}  // namespace names

// festival_by_day[m][d], m 1..12 and d 1..30: the festival text of month m,
// lunar day d; empty when there is none.
extern const std::array<std::array<std::string_view, 31>, 13> festival_by_day;

// The festival text of month m, lunar day d; empty when there is none.
inline std::string_view festival_text(int32_t m, int32_t d) {
    if (m < 1 || m > 12 || d < 1 || d > 30) return {};
    return festival_by_day[static_cast<size_t>(m)][static_cast<size_t>(d)];
}
