// Astrological day markings of a lunar day.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr int note_line_size = 48;
extern char note_line[note_line_size];

// 1 and note_line filled when a marking falls on month m, lunar day d;
// 0 (note_line unchanged) otherwise.
int day_notes(int32_t m, int32_t d);

// The text day_notes gives for month m, lunar day d; empty when no marking
// falls on it.  It stays valid for the whole run.
std::string_view day_note_text(int32_t m, int32_t d);
