// SPDX-License-Identifier: MIT
// Astrological day markings of a lunar day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "names/text.h"

// The note of every day, joined at compile time: day_note_table[m - 1][d],
// empty when no marking falls on the day (and for the unused day 0).
inline constexpr size_t note_room = 40;
using NoteText = ShortText<note_room>;
extern const std::array<std::array<NoteText, 31>, 12> day_note_table;

// The markings of month m, lunar day d, joined by ", "; empty when none
// falls on it.  It stays valid for the whole run.
inline std::string_view day_note_text(int32_t m, int32_t d) {
    if (m < 1 || m > 12 || d < 1 || d > 30) return {};
    return day_note_table[static_cast<size_t>(m - 1)][static_cast<size_t>(d)].view();
}
