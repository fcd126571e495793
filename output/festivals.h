// Buddhist festivals by month and lunar day.
#pragma once

#include <cstdint>
#include <string_view>

// 1 and out_line holding the festival text, or 0 (out_line unchanged).
int festival_note(int32_t m, int32_t d);

// The festival text of month m, lunar day d; empty when there is none.
std::string_view festival_text(int32_t m, int32_t d);
