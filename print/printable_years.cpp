// SPDX-License-Identifier: MIT
#include "print/printable_years.h"

#include <chrono>

namespace print {

YearRange printable_years(tsurphu::Tradition t) {
    using namespace std::chrono;
    const year_month_day from{tsurphu::first_day(t)};
    const year_month_day to{tsurphu::last_day(t)};
    YearRange r{static_cast<int>(from.year()), static_cast<int>(to.year())};
    // A start of 9 Feb 1853 moves first to 1854, and an end of 22 Sep 10000 moves last to 9999;
    // whole boundary years stay.
    if (from.month() != January || from.day() != 1d) ++r.first;
    if (to.month() != December || to.day() != 31d) --r.last;
    return r;
}

}  // namespace print
