// SPDX-License-Identifier: MIT
// The Phugpa tradition's calendar: its months, the civil days on which its
// lunar days end, and its New Years.
//
// A module of its own beside the Tsurphu engine: pure functions of their
// arguments, exact integer arithmetic, no state and no I/O, so any number of
// threads may call them.
//
// Years are numbered by the western year in which the Tibetan year begins,
// months 1..12, lunar days 1..30.  Every month of the calendar is one
// lunation, counted by a lunation number n; lunations are consecutive (the
// month before lunation n is lunation n - 1).  When a month number is
// doubled, the first of its two months is the intercalary month and the
// second the delayed one.
//
// A lunar day d of lunation n ends on one civil day, named by its Julian day
// number.  The civil days of lunation n are those after the end of day 30 of
// lunation n - 1 up to the end of its own day 30.  A lunar day that ends on
// the same civil day as the one before is omitted; one that ends two days
// after the one before is doubled, and both days carry its number (the first
// is the leap day).
//
// Supported range: Tibetan years first_year..last_year (1800..10000), that is
// lunations first_lunation..last_lunation and the civil days first_jd..last_jd
// from the New Year of 1800 to the last day of 10000.  Every function checks
// its arguments and throws std::out_of_range outside it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/julian_day.h"

namespace tsurphu::core {

namespace phugpa {

inline constexpr int32_t first_year = 1800;
inline constexpr int32_t last_year = 10000;
inline constexpr int64_t first_lunation = 12294;  // month 1 of 1800
inline constexpr int64_t last_lunation = 113733;  // month 12 of 10000
inline constexpr JulianDay first_jd = 2378551;    // New Year 1800: 24 Feb 1800
inline constexpr JulianDay last_jd = 5374134;     // the last civil day of 10000

// A month that is not doubled, or which of a doubled month's two months it
// is: the intercalary one comes first, then the delayed one.  The same
// names as the library's MonthKind.
enum class MonthKind : uint8_t { normal, intercalary, delayed };

struct Month {
    int32_t year;      // Tibetan year (the western year it begins in)
    int32_t month;     // 1..12
    MonthKind kind;    // normal unless the month number is taken by two lunations
    int64_t lunation;  // the lunation number n of this month

    friend bool operator==(const Month&, const Month&) = default;
};

// The months of one Tibetan year in calendar order: 12, or 13 when one month
// number is doubled.
struct YearMonths {
    std::array<Month, 13> month;
    std::size_t count;

    std::size_t size() const { return count; }
    const Month& operator[](std::size_t i) const { return month[i]; }
    const Month* begin() const { return month.data(); }
    const Month* end() const { return month.data() + count; }
    const Month& front() const { return month[0]; }
    const Month& back() const { return month[count - 1]; }
};

// Given a Tibetan year y in first_year..last_year, returns its months in
// calendar order, a doubled month's intercalary month before its delayed one;
// their lunations are consecutive.
YearMonths months_of_year(int32_t y);

// Given a lunation n in first_lunation..last_lunation, returns the month it
// is (the inverse of months_of_year and lunation_of).
Month month_of_lunation(int64_t n);

// Given a Tibetan year y in first_year..last_year, a month m in 1..12 and, for
// a doubled month, which of its two months (intercalary, else the delayed
// one), returns that month's lunation.  For a month that is not doubled
// `kind` is ignored.
int64_t lunation_of(int32_t y, int32_t m, MonthKind kind);

// Given a lunation n in first_lunation - 1..last_lunation and a lunar day d in
// 1..30, returns the Julian day number of the civil day on which lunar day d
// of lunation n ends.
JulianDay day_end_jd(int64_t n, int32_t d);

// Given a lunation n in first_lunation..last_lunation, returns where its
// lunar days end, as Julian day numbers: [0] day 30 of lunation n - 1 (the
// last civil day before the month), [d] day d of lunation n for d in 1..30.
// Never decreasing; consecutive entries differ by 0 (day omitted), 1 or 2
// (day doubled).
std::array<JulianDay, 31> month_ends(int64_t n);

// Given a Tibetan year y in first_year..last_year, returns the Julian day
// number of its New Year: the day after the end of the last lunar day of the
// year before.
JulianDay new_year_jd(int32_t y);

// Given a Julian day number jd in first_jd..last_jd, returns the lunation
// whose month contains that civil day: the n with
// day_end_jd(n - 1, 30) < jd <= day_end_jd(n, 30).  Estimated from the mean
// month length and corrected by at most a step, in constant time.
int64_t lunation_of_jd(JulianDay jd);

}  // namespace phugpa

}  // namespace tsurphu::core
