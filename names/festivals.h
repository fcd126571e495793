// SPDX-License-Identifier: MIT
// Buddhist festivals by month and lunar day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The longest festival text, in bytes: each is checked against it here,
// and a calendar line holds it (output/run_files.cpp).
inline constexpr size_t festival_room = 64;

// festival_by_day[m][d], m 1..12 and d 1..30: the festival text of month m,
// lunar day d; empty when there is none.
extern const std::array<std::array<std::string_view, 31>, 13> festival_by_day;

// The festival text of month m, lunar day d; empty when there is none.
inline std::string_view festival_text(int32_t m, int32_t d) {
    if (m < 1 || m > 12 || d < 1 || d > 30) return {};
    return festival_by_day[static_cast<size_t>(m)][static_cast<size_t>(d)];
}
