// SPDX-License-Identifier: MIT
// The Tibetan years the whole-range walks take: all of them, or under the
// sanitizers (where a year costs some fifty times more) both ends of the
// range and every 97th year, each with the year after it.
#pragma once

#include <tsurphu/calendar.h>

#include <cstdint>

namespace libtest {

#ifdef TSURPHU_LIB_SAMPLE_YEARS
inline constexpr bool every_year = false;
#else
inline constexpr bool every_year = true;
#endif

inline bool walks_year(int32_t y) {
    if (y < tsurphu::first_year || y > tsurphu::last_year) return false;
    return every_year || (y - tsurphu::first_year) % 97 <= 1 || y >= tsurphu::last_year - 1;
}

}  // namespace libtest
