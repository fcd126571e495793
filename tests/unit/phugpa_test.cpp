// SPDX-License-Identifier: MIT
// The Phugpa calendar: published New Years, an omitted and a doubled lunar
// day; months, lunar days and civil days walked over the whole supported
// range; the day ends against an exact computation on fractions; and the
// range's bounds.
#include "engine/phugpa.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace tsurphu::core;

namespace {

using phugpa::Month;
using phugpa::MonthKind;

// --- civil dates ------------------------------------------------------------

constexpr int64_t jd_of_1970_01_01 = 2440588;

int64_t jd_of(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    return sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count() + jd_of_1970_01_01;
}

std::chrono::weekday weekday_of(int64_t jd) {
    using namespace std::chrono;
    return weekday{sys_days{days{jd - jd_of_1970_01_01}}};
}

TEST(PhugpaDates, JulianDayHelper) {
    EXPECT_EQ(jd_of(2000, 1, 1), 2451545);  // the day of the epoch J2000.0
    EXPECT_EQ(weekday_of(2451545), std::chrono::Saturday);
}

// --- published dates --------------------------------------------------------

TEST(PhugpaPublished, NewYears) {
    struct Case {
        int32_t year;
        int west_year;
        unsigned west_month, west_day;
        std::chrono::weekday weekday;
    };
    const std::vector<Case> cases = {
        {2013, 2013, 2, 11, std::chrono::Monday},
        {2014, 2014, 3, 2, std::chrono::Sunday},
        {2022, 2022, 3, 3, std::chrono::Thursday},
        {2025, 2025, 2, 28, std::chrono::Friday},
    };
    for (const auto& c : cases) {
        const int64_t jd = phugpa::new_year_jd(c.year);
        EXPECT_EQ(jd, jd_of(c.west_year, c.west_month, c.west_day)) << c.year;
        EXPECT_EQ(weekday_of(jd), c.weekday) << c.year;
    }
}

// Month 12 of the year that began in 2020 has no lunar day 1: it ends on the
// civil day on which day 30 of month 11 ends.  Day 2 ends on Thu 14 Jan 2021.
TEST(PhugpaPublished, FirstDayOfMonth12Of2020Omitted) {
    const int64_t n = phugpa::lunation_of(2020, 12, MonthKind::normal);
    const auto ends = phugpa::month_ends(n);
    EXPECT_EQ(ends[1], ends[0]);
    EXPECT_EQ(ends[2], ends[1] + 1);
    EXPECT_EQ(ends[2], jd_of(2021, 1, 14));
    EXPECT_EQ(weekday_of(ends[2]), std::chrono::Thursday);
}

// 2024 has a leap 6th month, and its lunar day 4 falls on 9 and 10 Jul 2024.
TEST(PhugpaPublished, FourthDayOfLeapMonth6Of2024Doubled) {
    const auto year = phugpa::months_of_year(2024);
    ASSERT_EQ(year.size(), 13u);
    const Month leap = year[5];
    EXPECT_EQ(leap.month, 6);
    EXPECT_EQ(leap.kind, MonthKind::intercalary);
    EXPECT_EQ(year[6].month, 6);
    EXPECT_EQ(year[6].kind, MonthKind::delayed);

    const auto ends = phugpa::month_ends(leap.lunation);
    EXPECT_EQ(ends[3], jd_of(2024, 7, 8));
    EXPECT_EQ(ends[4], jd_of(2024, 7, 10));  // the leap day 9 Jul, then 10 Jul
    EXPECT_EQ(ends[5], jd_of(2024, 7, 11));
}

// --- months -----------------------------------------------------------------

// Every year of the range: 12 months, or 13 with one number doubled, the
// intercalary month first; lunations consecutive across years; each month
// found again from its lunation and from its year, number and half.  Two
// months in 65 are doubled, so one doubled month follows another after 32
// or 33 months, the two gaps in turn.
TEST(PhugpaMonths, WholeRange) {
    int64_t next_lunation = phugpa::first_lunation;
    std::vector<int64_t> doubled_at;  // months counted by number, 12 a year
    for (int32_t y = phugpa::first_year; y <= phugpa::last_year; ++y) {
        const auto months = phugpa::months_of_year(y);
        int32_t doubled = 0;
        int32_t number = 1;
        for (std::size_t i = 0; i < months.size(); ++i) {
            const Month& m = months[i];
            ASSERT_EQ(m.year, y);
            ASSERT_EQ(m.month, number) << y;
            ASSERT_EQ(m.lunation, next_lunation++) << y << "/" << m.month;
            ASSERT_EQ(phugpa::month_of_lunation(m.lunation), m) << m.lunation;
            ASSERT_EQ(phugpa::lunation_of(y, m.month, m.kind), m.lunation);
            if (m.kind == MonthKind::intercalary) {
                ++doubled;
                doubled_at.push_back(int64_t{y} * 12 + m.month);
                ASSERT_LT(i + 1, months.size());
                ASSERT_EQ(months[i + 1].month, m.month);
                ASSERT_EQ(months[i + 1].kind, MonthKind::delayed);
            } else {
                if (m.kind == MonthKind::delayed) {
                    ASSERT_GT(i, 0u);
                    ASSERT_EQ(months[i - 1].kind, MonthKind::intercalary);
                }
                ++number;
            }
            if (m.kind == MonthKind::normal) {
                for (const MonthKind k : {MonthKind::intercalary, MonthKind::delayed})
                    ASSERT_EQ(phugpa::lunation_of(y, m.month, k), m.lunation);
            }
        }
        ASSERT_EQ(number, 13) << y;
        ASSERT_EQ(months.size(), 12u + doubled) << y;
        ASSERT_LE(doubled, 1) << y;
    }
    EXPECT_EQ(next_lunation, phugpa::last_lunation + 1);

    ASSERT_GT(doubled_at.size(), 2u);
    for (std::size_t i = 1; i < doubled_at.size(); ++i) {
        const int64_t gap = doubled_at[i] - doubled_at[i - 1];
        ASSERT_TRUE(gap == 32 || gap == 33) << doubled_at[i];
        if (i > 1) {
            ASSERT_EQ(gap + doubled_at[i - 1] - doubled_at[i - 2], 65) << doubled_at[i];
        }
    }
}

// --- lunar days and civil days ----------------------------------------------

// Every lunar day and civil day of the range: ends never go back, step by
// 0, 1 or 2 days, and never omit two lunar days running (across month ends
// too); each month's first end continues the month before; every civil day
// is found in its own lunation; a year begins the day after the last day of
// the year before.
TEST(PhugpaDays, WholeRange) {
    int64_t last_end = phugpa::first_jd - 1;
    bool omitted_before = false;
    int64_t days = 0;
    for (int32_t y = phugpa::first_year; y <= phugpa::last_year; ++y) {
        const auto months = phugpa::months_of_year(y);
        ASSERT_EQ(phugpa::new_year_jd(y), last_end + 1) << y;
        for (const Month& m : months) {
            const auto ends = phugpa::month_ends(m.lunation);
            ASSERT_EQ(ends[0], last_end) << m.lunation;
            for (int32_t d = 1; d <= 30; ++d) {
                const int64_t step = ends[d] - ends[d - 1];
                ASSERT_TRUE(step >= 0 && step <= 2) << m.lunation << "/" << d << ": " << step;
                ASSERT_FALSE(step == 0 && omitted_before) << m.lunation << "/" << d;
                omitted_before = step == 0;
            }
            for (int64_t jd = ends[0] + 1; jd <= ends[30]; ++jd) {
                ASSERT_EQ(phugpa::lunation_of_jd(jd), m.lunation) << jd;
            }
            days += ends[30] - ends[0];
            last_end = ends[30];
        }
    }
    EXPECT_EQ(last_end, phugpa::last_jd);
    EXPECT_EQ(days, phugpa::last_jd - phugpa::first_jd + 1);
    // Over some 101000 lunations the true months average the mean synodic
    // month, 29.5306 days.
    const int64_t lunations = phugpa::last_lunation - phugpa::first_lunation + 1;
    EXPECT_NEAR(static_cast<double>(days) / static_cast<double>(lunations), 29.5306, 1e-4);
}

// --- the day ends computed on exact fractions -------------------------------

// A fraction in lowest terms, denominator positive.
struct Fraction {
    __int128 num = 0, den = 1;

    Fraction(__int128 n = 0, __int128 d = 1) : num(n), den(d) {
        if (den < 0) num = -num, den = -den;
        const __int128 g = gcd(num < 0 ? -num : num, den);
        num /= g;
        den /= g;
    }
    static __int128 gcd(__int128 a, __int128 b) {
        while (b != 0) a = std::exchange(b, a % b);
        return a;
    }
    __int128 floor() const { return num >= 0 ? num / den : -((-num + den - 1) / den); }

    friend Fraction operator+(Fraction a, Fraction b) {
        return {a.num * b.den + b.num * a.den, a.den * b.den};
    }
    friend Fraction operator-(Fraction a, Fraction b) { return a + Fraction(-b.num, b.den); }
    friend Fraction operator*(Fraction a, Fraction b) { return {a.num * b.num, a.den * b.den}; }
    friend Fraction operator/(Fraction a, Fraction b) { return {a.num * b.den, a.den * b.num}; }
    friend bool operator<(Fraction a, Fraction b) { return a.num * b.den < b.num * a.den; }
};

// x modulo `cycle`.
Fraction wrapped(Fraction x, int64_t cycle) {
    const __int128 turns = (x / Fraction(cycle)).floor();
    return x - Fraction(turns * cycle);
}

// An equation from the table of its first quarter (whole steps 0..q): linear
// between whole steps, symmetric about q, negated over the second half cycle.
template <std::size_t N>
Fraction equation(const int (&quarter)[N], Fraction x) {
    const int64_t q = N - 1;
    x = wrapped(x, 4 * q);
    if (!(x < Fraction(2 * q))) return Fraction(0) - equation(quarter, x - Fraction(2 * q));
    if (Fraction(q) < x) x = Fraction(2 * q) - x;
    const auto k = static_cast<int64_t>(x.floor());
    if (k == q) return Fraction(quarter[q]);
    return Fraction(quarter[k]) + Fraction(quarter[k + 1] - quarter[k]) * (x - Fraction(k));
}

int64_t exact_day_end(int64_t n, int32_t d) {
    const int moon[] = {0, 5, 10, 15, 19, 22, 24, 25};
    const int sun[] = {0, 6, 10, 11};
    const Fraction m1(167025, 5656);
    const Fraction m2 = m1 / Fraction(30);
    const Fraction m0 = Fraction(2015501) + Fraction(4783, 5656);
    const Fraction mean = m0 + Fraction(n) * m1 + Fraction(d) * m2;
    const Fraction sun_mean =
        Fraction(743, 804) + Fraction(n) * Fraction(65, 804) + Fraction(d) * Fraction(65, 24120);
    const Fraction anomaly =
        Fraction(475, 3528) + Fraction(n) * Fraction(253, 3528) + Fraction(d, 28);
    const Fraction t = mean + equation(moon, Fraction(28) * anomaly) / Fraction(60) -
                       equation(sun, Fraction(12) * (sun_mean - Fraction(1, 4))) / Fraction(60);
    return static_cast<int64_t>(t.floor());
}

// Every lunar day of every 53rd lunation, and of the range's first and last.
TEST(PhugpaExact, DayEndsAgainstFractions) {
    std::vector<int64_t> sample = {phugpa::first_lunation, phugpa::last_lunation};
    for (int64_t n = phugpa::first_lunation + 1; n < phugpa::last_lunation; n += 53) {
        sample.push_back(n);
    }
    for (const int64_t n : sample) {
        const auto ends = phugpa::month_ends(n);
        const int64_t before = exact_day_end(n - 1, 30);
        ASSERT_EQ(ends[0], before) << n;
        ASSERT_EQ(phugpa::day_end_jd(n - 1, 30), before) << n;
        for (int32_t d = 1; d <= 30; ++d) {
            const int64_t exact = exact_day_end(n, d);
            ASSERT_EQ(ends[d], exact) << n << "/" << d;
            ASSERT_EQ(phugpa::day_end_jd(n, d), exact) << n << "/" << d;
        }
    }
}

// --- the supported range ----------------------------------------------------

TEST(PhugpaRange, Bounds) {
    EXPECT_EQ(phugpa::months_of_year(phugpa::first_year).front().lunation, phugpa::first_lunation);
    EXPECT_EQ(phugpa::months_of_year(phugpa::last_year).back().lunation, phugpa::last_lunation);
    EXPECT_EQ(phugpa::new_year_jd(phugpa::first_year), phugpa::first_jd);
    EXPECT_EQ(phugpa::day_end_jd(phugpa::first_lunation - 1, 30) + 1, phugpa::first_jd);
    EXPECT_EQ(phugpa::month_ends(phugpa::last_lunation)[30], phugpa::last_jd);
    EXPECT_EQ(phugpa::lunation_of_jd(phugpa::first_jd), phugpa::first_lunation);
    EXPECT_EQ(phugpa::lunation_of_jd(phugpa::last_jd), phugpa::last_lunation);
    EXPECT_EQ(phugpa::first_jd, jd_of(1800, 2, 24));
}

TEST(PhugpaRange, RefusedOutside) {
    using phugpa::first_jd, phugpa::first_lunation, phugpa::first_year;
    using phugpa::last_jd, phugpa::last_lunation, phugpa::last_year;
    EXPECT_THROW(phugpa::months_of_year(first_year - 1), std::out_of_range);
    EXPECT_THROW(phugpa::months_of_year(last_year + 1), std::out_of_range);
    EXPECT_THROW(phugpa::new_year_jd(first_year - 1), std::out_of_range);
    EXPECT_THROW(phugpa::new_year_jd(last_year + 1), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of(first_year - 1, 1, MonthKind::normal), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of(last_year + 1, 1, MonthKind::normal), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of(2000, 0, MonthKind::normal), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of(2000, 13, MonthKind::normal), std::out_of_range);
    EXPECT_THROW(phugpa::month_of_lunation(first_lunation - 1), std::out_of_range);
    EXPECT_THROW(phugpa::month_of_lunation(last_lunation + 1), std::out_of_range);
    EXPECT_THROW(phugpa::month_ends(first_lunation - 1), std::out_of_range);
    EXPECT_THROW(phugpa::month_ends(last_lunation + 1), std::out_of_range);
    EXPECT_THROW(phugpa::day_end_jd(first_lunation - 2, 30), std::out_of_range);
    EXPECT_THROW(phugpa::day_end_jd(last_lunation + 1, 1), std::out_of_range);
    EXPECT_THROW(phugpa::day_end_jd(20000, 0), std::out_of_range);
    EXPECT_THROW(phugpa::day_end_jd(20000, 31), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of_jd(first_jd - 1), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of_jd(last_jd + 1), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of_jd(INT64_MIN), std::out_of_range);
    EXPECT_THROW(phugpa::lunation_of_jd(INT64_MAX), std::out_of_range);
    EXPECT_THROW(phugpa::day_end_jd(INT64_MAX, 1), std::out_of_range);
}

}  // namespace
