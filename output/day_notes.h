// Astrological day markings of a lunar day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "output/short_text.h"

inline constexpr int note_line_size = 48;
extern constinit thread_local char note_line[note_line_size];

// 1 and note_line filled when a marking falls on month m, lunar day d;
// 0 (note_line unchanged) otherwise.
int day_notes(int32_t m, int32_t d);

// The note of every day, joined at compile time: day_note_table[m - 1][d],
// empty when no marking falls on the day (and for the unused day 0).
inline constexpr size_t note_room = 40;
using NoteText = ShortText<note_room>;
extern const std::array<std::array<NoteText, 31>, 12> day_note_table;

// The text day_notes gives for month m, lunar day d; empty when no marking
// falls on it.  It stays valid for the whole run.
inline std::string_view day_note_text(int32_t m, int32_t d) {
    if (m < 1 || m > 12 || d < 1 || d > 30) return {};
    return day_note_table[static_cast<size_t>(m - 1)][static_cast<size_t>(d)].view();
}
