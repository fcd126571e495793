// Buddhist festivals by month and lunar day.
#pragma once

#include <cstdint>

// 1 and out_line holding the festival text, or 0 (out_line unchanged).
int festival_note(int32_t m, int32_t d);
