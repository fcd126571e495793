// Astrological day markings of a lunar day.
#pragma once

#include <cstdint>

inline constexpr int note_line_size = 48;
extern char note_line[note_line_size];

// 1 and note_line filled when a marking falls on month m, lunar day d;
// 0 (note_line unchanged) otherwise.
int day_notes(int32_t m, int32_t d);
