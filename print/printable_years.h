// SPDX-License-Identifier: MIT
// The western years the printable calendar covers.
#pragma once

#include <cstdint>

#include <tsurphu/calendar.h>

namespace print {

// The western years printed: those whose every day lies within the
// library's range in tradition t (1854 to 9999: the Tibetan years 1853 to
// 9999 begin in February 1853 and end in the western year 10000).
// A year the range covers only in part would lack some of its months, so
// it is not printed.
struct YearRange {
    int32_t first = 0;
    int32_t last = 0;
};
YearRange printable_years(tsurphu::Tradition t);

}  // namespace print
