// SPDX-License-Identifier: MIT
// Both traditions: every civil day of the range named once and in order,
// lunar day after lunar day, with one New Year a year; dates published for
// the Phugpa calendar; Tsurphu New Years, and where the two part.
#include <gtest/gtest.h>
#include <tsurphu/calendar.h>

#include <array>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "sample_years.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using tsurphu::Day;
using tsurphu::DayKind;
using tsurphu::MonthKind;
using tsurphu::Options;
using tsurphu::Tradition;

Options in(Tradition t) {
    Options o;
    o.tradition = t;
    return o;
}

std::string date_text(const Day& d) {
    return std::to_string(static_cast<int>(d.western.year())) + "-" +
           std::to_string(static_cast<unsigned>(d.western.month())) + "-" +
           std::to_string(static_cast<unsigned>(d.western.day()));
}

// The place of a month in the calendar's order: a delayed half after its
// intercalary half, month 1 of the next year after month 12.
int64_t month_place(const Day& d) {
    return (int64_t{d.tibetan_year} * 12 + d.month) * 2 + (d.month_kind == MonthKind::delayed);
}

// Every field of the two days alike.
bool same_day(const Day& a, const Day& b) {
    return a.tradition == b.tradition && a.western == b.western && a.weekday == b.weekday &&
           a.julian_day == b.julian_day && a.tibetan_year == b.tibetan_year &&
           a.year_name == b.year_name && a.rabjung == b.rabjung &&
           a.rabjung_year == b.rabjung_year && a.month == b.month && a.month_kind == b.month_kind &&
           a.month_name == b.month_name && a.lunar_day == b.lunar_day && a.day_kind == b.day_kind &&
           a.omitted == b.omitted && a.losar == b.losar && a.mansion == b.mansion &&
           a.yoga == b.yoga && a.karana == b.karana && a.element_pair == b.element_pair &&
           a.day_animal == b.day_animal && a.trigram == b.trigram &&
           a.nine_number == b.nine_number && a.solar_element == b.solar_element &&
           a.solar_animal == b.solar_animal && a.chinese_mansion == b.chinese_mansion &&
           a.notes == b.notes && a.festival == b.festival;
}

// A day where the lookup of a single day has a case of its own: a New
// Year, a doubled or omitted lunar day, the first or last of a month.
bool day_of_note(const Day& d) {
    return d.losar || d.day_kind != DayKind::normal || !d.omitted.empty() || d.lunar_day == 1 ||
           d.lunar_day == 30;
}

// The reverse lookup of the day's lunar day gives the day as the walk
// names it, and so does that of each lunar day omitted within it.
void check_reverse(const Day& d, const Options& o) {
    using tsurphu::LunarDate;
    using tsurphu::LunarDay;
    const std::vector<LunarDay> found =
        tsurphu::civil_days_of({d.tibetan_year, d.month, d.lunar_day, d.month_kind}, o);
    ASSERT_EQ(found.size(), 1u) << date_text(d);
    EXPECT_FALSE(found[0].omitted) << date_text(d);
    ASSERT_EQ(found[0].days.size(), d.day_kind == DayKind::normal ? 1u : 2u) << date_text(d);
    EXPECT_TRUE(same_day(found[0].days[d.day_kind == DayKind::second ? 1 : 0], d)) << date_text(d);
    for (const int32_t x : d.omitted) {
        LunarDate date{d.tibetan_year, d.month, x, d.month_kind};
        if (x < d.lunar_day) {
            // Lunar day 1 of the month that the next civil day names.
            const sys_days after = sys_days{d.western} + days{1};
            if (after > tsurphu::last_day(o.tradition)) continue;
            const Day next = tsurphu::day_of(after, o);
            date = {next.tibetan_year, next.month, 1, next.month_kind};
        }
        const std::vector<LunarDay> within = tsurphu::civil_days_of(date, o);
        ASSERT_EQ(within.size(), 1u) << date_text(d) << " omitted " << x;
        EXPECT_TRUE(within[0].omitted) << date_text(d) << " omitted " << x;
        ASSERT_EQ(within[0].days.size(), 1u) << date_text(d) << " omitted " << x;
        EXPECT_TRUE(same_day(within[0].days[0], d)) << date_text(d) << " omitted " << x;
    }
}

// Checks each civil day of a walk against the one before it.
class Sequence {
  public:
    explicit Sequence(Tradition t) : t_(t) {}

    void day(const Day& c) {
        if (has_before_) follows(before_, c);
        EXPECT_EQ(c.tradition, t_);
        EXPECT_FALSE(c.year_name.empty() || c.month_name.empty()) << date_text(c);
        // Phugpa's published reckoning gives no mansion or notes.
        EXPECT_EQ(c.mansion.empty(), t_ == Tradition::phugpa) << date_text(c);
        if (t_ == Tradition::phugpa) {
            EXPECT_TRUE(c.notes.empty()) << date_text(c);
        }
        if (c.losar) ++new_years_;
        before_ = c;
        has_before_ = true;
        ++days_;
    }

    long civil_days() const { return days_; }
    long new_years() const { return new_years_; }
    long doubled() const { return doubled_; }
    long omitted() const { return omitted_; }

  private:
    void follows(const Day& p, const Day& c) {
        const std::string at = date_text(c);
        ASSERT_EQ(sys_days{c.western}, sys_days{p.western} + days{1}) << at;
        ASSERT_EQ(c.julian_day, p.julian_day + 1) << at;
        ASSERT_EQ(c.weekday, p.weekday + days{1}) << at;
        const int64_t place = month_place(p), next_place = month_place(c);
        if (next_place == place && c.lunar_day == p.lunar_day) {
            // The second civil day of a doubled lunar day.
            ASSERT_EQ(p.day_kind, DayKind::first) << at;
            ASSERT_EQ(c.day_kind, DayKind::second) << at;
            ASSERT_TRUE(p.omitted.empty()) << at;
            ++doubled_;
            return;
        }
        ASSERT_NE(p.day_kind, DayKind::first) << at;
        ASSERT_NE(c.day_kind, DayKind::second) << at;
        // The lunar days between them are those the day before lists as
        // omitted; a new month begins after day 30 with day 1.
        std::vector<int32_t> skipped;
        if (next_place == place) {
            for (int32_t d = p.lunar_day + 1; d < c.lunar_day; ++d) skipped.push_back(d);
        } else {
            // After an intercalary half its delayed half; after any other
            // month the next month, maybe an intercalary half.
            const bool twin = p.month_kind == MonthKind::intercalary;
            ASSERT_EQ(next_place, place + (p.month_kind == MonthKind::normal ? 2 : 1)) << at;
            ASSERT_EQ(c.month_kind == MonthKind::delayed, twin) << at;
            for (int32_t d = p.lunar_day + 1; d <= 30; ++d) skipped.push_back(d);
            for (int32_t d = 1; d < c.lunar_day; ++d) skipped.push_back(d);
        }
        ASSERT_EQ(p.omitted, skipped) << at;
        ASSERT_LE(skipped.size(), 1u) << at;
        omitted_ += static_cast<long>(skipped.size());
        // The New Year: Tsurphu keeps lunar day 1 of the first month (the
        // second civil day of a doubled one, the day within which it falls
        // when it is omitted); Phugpa takes the first civil day of the new
        // year, the day after the old year's last lunar day ends.
        const bool new_year = c.tibetan_year == p.tibetan_year + 1;
        if (t_ == Tradition::phugpa) {
            EXPECT_EQ(c.losar, new_year) << at;
        } else {
            const bool day_1 = c.month == 1 && c.month_kind != MonthKind::delayed &&
                               c.lunar_day == 1 && c.day_kind != DayKind::first;
            const bool hosts_day_1 = c.month == 12 && c.month_kind != MonthKind::intercalary &&
                                     c.omitted == std::vector<int32_t>{1};
            EXPECT_EQ(c.losar, day_1 || hosts_day_1) << at;
            if (new_year) {
                EXPECT_TRUE(c.lunar_day == 1 ? c.losar || c.day_kind == DayKind::first : p.losar)
                    << at;
            }
        }
    }

    Tradition t_;
    Day before_;
    bool has_before_ = false;
    long days_ = 0, new_years_ = 0, doubled_ = 0, omitted_ = 0;
};

// A test parameter that shows the tradition by name.
struct InTradition {
    Tradition tradition;
};
void PrintTo(const InTradition& p, std::ostream* os) {
    *os << tsurphu::name(p.tradition);
}
std::string tradition_name(const ::testing::TestParamInfo<InTradition>& info) {
    return std::string(tsurphu::name(info.param.tradition));
}

class BothTraditions : public ::testing::TestWithParam<InTradition> {};

// The whole range in one walk (under the sanitizers the sampled years,
// each a walk of its own); along the way, single days and short spans
// asked by themselves give the same days: day_of, which computes only the
// lunar days around the day, for every day of note and every 97th day,
// new_year for every New Year, and civil_days_of, which computes only the
// lunar days it names, for every day.
TEST_P(BothTraditions, EveryCivilDayIsNamedOnceInOrder) {
    const Tradition t = GetParam().tradition;
    const Options o = in(t);
    std::vector<std::pair<sys_days, sys_days>> spans;
    if (libtest::every_year) {
        spans.push_back({tsurphu::first_day(t), tsurphu::last_day(t)});
    } else {
        for (int32_t y = tsurphu::first_year; y <= tsurphu::last_year; ++y)
            if (libtest::walks_year(y))
                spans.push_back(
                    {tsurphu::months_of(y, o).front().first, tsurphu::months_of(y, o).back().last});
    }
    long walked = 0, new_years = 0, doubled = 0, omitted = 0;
    for (const auto& [from, to] : spans) {
        Sequence seq(t);
        std::array<Day, 64> recent;  // the last 64 days walked
        long i = 0;
        tsurphu::for_each_day(
            from, to,
            [&](const Day& d) {
                seq.day(d);
                check_reverse(d, o);
                recent[static_cast<size_t>(i % 64)] = d;
                if (day_of_note(d) || i % 97 == 0 || sys_days{d.western} == from ||
                    sys_days{d.western} == to) {
                    EXPECT_TRUE(same_day(tsurphu::day_of(d.western, o), d)) << date_text(d);
                }
                // A New Year named 30 of month 12 is that of the year after.
                const int32_t new_year = d.tibetan_year + (d.month == 12);
                if (d.losar && new_year <= tsurphu::last_year) {
                    EXPECT_TRUE(same_day(tsurphu::new_year(new_year, o), d)) << date_text(d);
                }
                if (++i % 997 == 0) {
                    const long back = (i / 997) % 64;
                    const std::vector<Day> span =
                        tsurphu::days_between(sys_days{d.western} - days{back}, d.western, o);
                    ASSERT_EQ(span.size(), static_cast<size_t>(back + 1)) << date_text(d);
                    for (long k = 0; k <= back; ++k)
                        EXPECT_TRUE(same_day(span[static_cast<size_t>(k)],
                                             recent[static_cast<size_t>((i - 1 - back + k) % 64)]))
                            << date_text(d) << " less " << back - k;
                }
            },
            o);
        ASSERT_FALSE(HasFatalFailure());
        walked += seq.civil_days();
        new_years += seq.new_years();
        doubled += seq.doubled();
        omitted += seq.omitted();
    }
    if (libtest::every_year) {
        EXPECT_EQ(walked, (tsurphu::last_day(t) - tsurphu::first_day(t)).count() + 1);
        EXPECT_EQ(new_years, tsurphu::last_year - tsurphu::first_year + 1);
    }
    EXPECT_GT(doubled, 0);
    EXPECT_GT(omitted, 0);
}

INSTANTIATE_TEST_SUITE_P(Range, BothTraditions,
                         ::testing::Values(InTradition{Tradition::tsurphu},
                                           InTradition{Tradition::phugpa}),
                         tradition_name);

// --- published Phugpa dates --------------------------------------------------

struct NewYear {
    int32_t year;
    year_month_day western;
    weekday on;
};

TEST(Phugpa, PublishedNewYears) {
    const NewYear published[] = {
        {2013, 2013y / February / 11d, Monday},
        {2014, 2014y / March / 2d, Sunday},
        {2022, 2022y / March / 3d, Thursday},
        {2025, 2025y / February / 28d, Friday},
    };
    const Options o = in(Tradition::phugpa);
    for (const NewYear& n : published) {
        const Day d = tsurphu::new_year(n.year, o);
        EXPECT_EQ(d.western, n.western) << n.year;
        EXPECT_EQ(d.weekday, n.on) << n.year;
        EXPECT_TRUE(d.losar) << n.year;
        EXPECT_EQ(d.tibetan_year, n.year);
        EXPECT_EQ(d.month, 1) << n.year;
        EXPECT_EQ(d.tradition, Tradition::phugpa);
        EXPECT_TRUE(same_day(tsurphu::day_of(n.western, o), d)) << n.year;
        // The day before is the old year's.
        EXPECT_EQ(tsurphu::day_of(sys_days{n.western} - days{1}, o).tibetan_year, n.year - 1);
    }
}

TEST(Phugpa, PublishedOmittedAndDoubledLunarDays) {
    const Options o = in(Tradition::phugpa);
    // Month 12 of the year that began in 2020: lunar day 1 omitted, day 2
    // on Thursday 14 Jan 2021.
    const auto day_1 = tsurphu::civil_days_of({2020, 12, 1}, o);
    ASSERT_EQ(day_1.size(), 1u);
    EXPECT_TRUE(day_1[0].omitted);
    ASSERT_EQ(day_1[0].days.size(), 1u);
    EXPECT_EQ(day_1[0].days[0].western, 2021y / January / 13d);
    EXPECT_EQ(day_1[0].days[0].omitted, std::vector<int32_t>{1});
    const auto day_2 = tsurphu::civil_days_of({2020, 12, 2}, o);
    ASSERT_EQ(day_2.size(), 1u);
    ASSERT_EQ(day_2[0].days.size(), 1u);
    EXPECT_EQ(day_2[0].days[0].western, 2021y / January / 14d);
    EXPECT_EQ(day_2[0].days[0].weekday, Thursday);
    // 2024: lunar day 4 of the intercalary 6th month doubled, on 9 and 10
    // Jul 2024.
    const auto day_4 = tsurphu::civil_days_of({2024, 6, 4, MonthKind::intercalary}, o);
    ASSERT_EQ(day_4.size(), 1u);
    ASSERT_EQ(day_4[0].days.size(), 2u);
    EXPECT_EQ(day_4[0].days[0].western, 2024y / July / 9d);
    EXPECT_EQ(day_4[0].days[0].day_kind, DayKind::first);
    EXPECT_EQ(day_4[0].days[1].western, 2024y / July / 10d);
    EXPECT_EQ(day_4[0].days[1].day_kind, DayKind::second);
    EXPECT_EQ(tsurphu::day_of(2024y / July / 10d, o).month_kind, MonthKind::intercalary);
}

// --- Tsurphu New Years -------------------------------------------------------

TEST(Tsurphu, NewYear2026) {
    const Day d = tsurphu::new_year(2026);
    EXPECT_EQ(d.western, 2026y / February / 18d);
    EXPECT_EQ(d.weekday, Wednesday);
    EXPECT_EQ(d.tibetan_year, 2026);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.lunar_day, 1);
    EXPECT_EQ(d.year_name, "Fire-male-Horse");
    EXPECT_EQ(tsurphu::year_name(2026), "Fire-male-Horse");
    EXPECT_EQ(d.rabjung, 17);
    EXPECT_EQ(d.rabjung_year, 40);
    EXPECT_TRUE(d.losar);
    EXPECT_TRUE(same_day(tsurphu::day_of(2026y / February / 18d), d));
}

// Lunar day 1 of 2025 is omitted: the New Year is the civil day within
// which it falls, named 30 of the last month of 2024.
TEST(Tsurphu, NewYear2025OnTheLastDayOfTheOldYear) {
    const Day d = tsurphu::new_year(2025);
    EXPECT_EQ(d.western, 2025y / February / 28d);
    EXPECT_EQ(d.weekday, Friday);
    EXPECT_EQ(d.tibetan_year, 2024);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.lunar_day, 30);
    EXPECT_EQ(d.omitted, std::vector<int32_t>{1});
    EXPECT_TRUE(d.losar);
    // The year's name is not the day's: that comes from the year itself.
    EXPECT_EQ(d.year_name, "Wood-male-Dragon");
    EXPECT_EQ(tsurphu::year_name(2025), "Wood-female-Snake");
    EXPECT_EQ(tsurphu::day_of(2025y / March / 1d).year_name, tsurphu::year_name(2025));
    const auto day_1 = tsurphu::civil_days_of({2025, 1, 1});
    ASSERT_EQ(day_1.size(), 1u);
    EXPECT_TRUE(day_1[0].omitted);
    ASSERT_EQ(day_1[0].days.size(), 1u);
    EXPECT_EQ(day_1[0].days[0].western, 2025y / February / 28d);
}

// The two traditions place the intercalary months differently: in 2014
// and 2022 their New Years are a month apart.
TEST(Traditions, NewYearsAMonthApart) {
    const struct {
        int32_t year;
        year_month_day tsurphu, phugpa;
    } years[] = {
        {2014, 2014y / January / 31d, 2014y / March / 2d},
        {2022, 2022y / February / 2d, 2022y / March / 3d},
    };
    for (const auto& y : years) {
        EXPECT_EQ(tsurphu::new_year(y.year).western, y.tsurphu) << y.year;
        EXPECT_EQ(tsurphu::new_year(y.year, in(Tradition::phugpa)).western, y.phugpa) << y.year;
        // The Tsurphu New Year falls in Phugpa's last month of the old year.
        const Day there = tsurphu::day_of(y.tsurphu, in(Tradition::phugpa));
        EXPECT_EQ(there.tibetan_year, y.year - 1);
        EXPECT_EQ(there.month, 12);
    }
}

}  // namespace
