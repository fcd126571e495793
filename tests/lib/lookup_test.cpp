// SPDX-License-Identifier: MIT
// From Tibetan dates to civil days: every lunar day of every month finds
// the civil days that carry it (or, omitted, the one within which it
// falls), and together the lookups name every civil day of the range
// exactly once; and the errors of dates that do not exist or lie outside
// the range.
#include <gtest/gtest.h>
#include <tsurphu/calendar.h>

#include <algorithm>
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
using tsurphu::LunarDate;
using tsurphu::LunarDay;
using tsurphu::MonthKind;
using tsurphu::Options;
using tsurphu::Tradition;

std::string date_text(sys_days d) {
    const year_month_day ymd{d};
    return std::to_string(static_cast<int>(ymd.year())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.day()));
}

bool lists(const Day& day, int32_t lunar_day) {
    return std::find(day.omitted.begin(), day.omitted.end(), lunar_day) != day.omitted.end();
}

// A run of consecutive Tibetan years, asked lunar day by lunar day.
class YearRun {
  public:
    explicit YearRun(const Options& o) : options_(o) {}

    // Year y, following the year before if it was walked too.
    void walk(int32_t y) {
        const std::vector<tsurphu::Month> months = tsurphu::months_of(y, options_);
        ASSERT_TRUE(months.size() == 12 || months.size() == 13) << y;
        if (!started_) start(months.front().first, y);
        for (const tsurphu::Month& m : months) {
            ASSERT_EQ(m.year, y);
            const sys_days month_first = next_;
            for (int32_t d = 1; d <= 30; ++d) {
                lunar_day({y, m.month, d, m.kind});
                if (::testing::Test::HasFatalFailure()) return;
            }
            EXPECT_EQ(m.first, month_first) << y << "/" << m.month;
            EXPECT_EQ(m.last, next_ - days{1}) << y << "/" << m.month;
        }
        last_year_ = y;
    }

    // The run ends: the day after it is the next year's.
    void finish() {
        if (!started_) return;
        if (last_year_ == tsurphu::last_year) {
            EXPECT_EQ(next_ - days{1}, tsurphu::last_day(options_.tradition));
        } else {
            const Day after = tsurphu::day_of(next_, options_);
            EXPECT_EQ(after.tibetan_year, last_year_ + 1) << date_text(next_);
            EXPECT_EQ(after.month, 1) << date_text(next_);
        }
        started_ = false;
    }

  private:
    // The run starts: the day before it is the year before's.
    void start(sys_days first, int32_t y) {
        if (y == tsurphu::first_year) {
            EXPECT_EQ(first, tsurphu::first_day(options_.tradition));
        } else {
            const Day before = tsurphu::day_of(first - days{1}, options_);
            EXPECT_EQ(before.tibetan_year, y - 1) << y;
            EXPECT_EQ(before.month, 12) << y;
        }
        next_ = first;
        started_ = true;
    }

    void lunar_day(const LunarDate& date) {
        const std::string what = std::to_string(date.year) + "/" + std::to_string(date.month) +
                                 " " + std::string(tsurphu::name(date.kind)) + "/" +
                                 std::to_string(date.day);
        const std::vector<LunarDay> found = tsurphu::civil_days_of(date, options_);
        ASSERT_EQ(found.size(), 1u) << what;
        const LunarDay& l = found.front();
        EXPECT_TRUE(l.date.year == date.year && l.date.month == date.month &&
                    l.date.day == date.day && l.date.kind == date.kind)
            << what;
        if (l.omitted) {
            // It falls within the civil day named last, which lists it.
            ASSERT_EQ(l.days.size(), 1u) << what;
            const Day& host = l.days.front();
            EXPECT_EQ(sys_days{host.western}, next_ - days{1}) << what;
            EXPECT_TRUE(lists(host, date.day)) << what;
            EXPECT_NE(host.lunar_day, date.day) << what;
            return;
        }
        ASSERT_TRUE(l.days.size() == 1 || l.days.size() == 2) << what;
        for (size_t i = 0; i < l.days.size(); ++i) {
            const Day& c = l.days[i];
            const DayKind kind = l.days.size() == 1 ? DayKind::normal
                                 : i == 0           ? DayKind::first
                                                    : DayKind::second;
            // Each civil day is the one after the civil day named last.
            EXPECT_EQ(sys_days{c.western}, next_) << what;
            EXPECT_EQ(c.lunar_day, date.day) << what;
            EXPECT_EQ(c.day_kind, kind) << what;
            EXPECT_EQ(c.month, date.month) << what;
            EXPECT_EQ(c.month_kind, date.kind) << what;
            EXPECT_EQ(c.tibetan_year, date.year) << what;
            EXPECT_EQ(c.tradition, options_.tradition) << what;
            EXPECT_FALSE(lists(c, date.day)) << what;
            next_ += days{1};
        }
    }

    Options options_;
    bool started_ = false;
    sys_days next_{};  // the civil day the next lunar day must name
    int32_t last_year_ = 0;
};

// The range in eight blocks of years, each a test of its own so that they
// may run side by side; each block checks its ends against its neighbours.
struct Block {
    Tradition tradition;
    int32_t from, to;
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << tsurphu::name(b.tradition) << " " << b.from << ".." << b.to;
}

std::string block_name(const ::testing::TestParamInfo<Block>& info) {
    return std::string(tsurphu::name(info.param.tradition)) + "_" +
           std::to_string(info.param.from) + "_" + std::to_string(info.param.to);
}

std::vector<Block> blocks() {
    std::vector<Block> all;
    for (Tradition t : {Tradition::tsurphu, Tradition::phugpa}) {
        all.push_back({t, tsurphu::first_year, 2999});
        for (int32_t y = 3000; y < tsurphu::last_year; y += 1000) all.push_back({t, y, y + 999});
    }
    return all;
}

class InverseLookup : public ::testing::TestWithParam<Block> {};

TEST_P(InverseLookup, EveryLunarDayFindsItsCivilDaysAndTogetherTheyNameEachDayOnce) {
    Options o;
    o.tradition = GetParam().tradition;
    YearRun run(o);
    for (int32_t y = GetParam().from; y <= GetParam().to; ++y) {
        if (!libtest::walks_year(y)) {
            run.finish();
            continue;
        }
        run.walk(y);
        if (HasFatalFailure()) return;
    }
    run.finish();
}

INSTANTIATE_TEST_SUITE_P(Range, InverseLookup, ::testing::ValuesIn(blocks()), block_name);

// A doubled month asked without a half gives both, intercalary first, as
// each half gives itself; a month that is not doubled has no halves.
TEST(InverseLookup, DoubledMonthsAndTheirHalves) {
    for (Tradition t : {Tradition::tsurphu, Tradition::phugpa}) {
        Options o;
        o.tradition = t;
        int doubled = 0;
        for (int32_t y = 2000; y <= 2010; ++y) {
            const std::vector<tsurphu::Month> months = tsurphu::months_of(y, o);
            for (const tsurphu::Month& m : months) {
                if (m.kind == MonthKind::delayed) continue;
                const std::vector<LunarDay> both = tsurphu::civil_days_of({y, m.month, 10}, o);
                if (m.kind == MonthKind::normal) {
                    EXPECT_EQ(both.size(), 1u);
                    for (MonthKind half : {MonthKind::intercalary, MonthKind::delayed})
                        EXPECT_THROW(tsurphu::civil_days_of({y, m.month, 10, half}, o),
                                     tsurphu::date_error)
                            << y << "/" << m.month;
                    continue;
                }
                ++doubled;
                ASSERT_EQ(both.size(), 2u) << y << "/" << m.month;
                EXPECT_EQ(both[0].date.kind, MonthKind::intercalary);
                EXPECT_EQ(both[1].date.kind, MonthKind::delayed);
                // The regular half follows a lunation later.
                const auto gap =
                    sys_days{both[1].days.front().western} - sys_days{both[0].days.front().western};
                EXPECT_TRUE(gap >= days{28} && gap <= days{31}) << y << "/" << m.month;
                for (size_t i = 0; i < 2; ++i) {
                    const std::vector<LunarDay> half =
                        tsurphu::civil_days_of({y, m.month, 10, both[i].date.kind}, o);
                    ASSERT_EQ(half.size(), 1u);
                    ASSERT_EQ(half[0].days.size(), both[i].days.size());
                    for (size_t k = 0; k < half[0].days.size(); ++k)
                        EXPECT_EQ(half[0].days[k].western, both[i].days[k].western);
                }
            }
        }
        // Seven doubled months in every nineteen years or so.
        EXPECT_GE(doubled, 3) << tsurphu::name(t);
    }
}

TEST(InverseLookup, DatesThatDoNotExistAreDateErrors) {
    const LunarDate bad[] = {
        {2026, 13, 1}, {2026, 0, 1}, {2026, 5, 31}, {2026, 5, 0}, {2026, -1, 5}, {2026, 5, -30},
    };
    for (Tradition t : {Tradition::tsurphu, Tradition::phugpa}) {
        Options o;
        o.tradition = t;
        for (const LunarDate& d : bad)
            EXPECT_THROW(tsurphu::civil_days_of(d, o), tsurphu::date_error)
                << d.year << "/" << d.month << "/" << d.day;
        EXPECT_THROW(tsurphu::day_of(2026y / February / 30d, o), tsurphu::date_error);
        EXPECT_THROW(tsurphu::day_of(2025y / February / 29d, o), tsurphu::date_error);
        EXPECT_NO_THROW(tsurphu::day_of(2024y / February / 29d, o));
    }
}

// The documented range: Tibetan years 1853 to 9999, 9 Feb 1853 to 22 Sep
// 10000 (the first civil day of the calendar file of 1853 and the last of
// that of 9999).
TEST(InverseLookup, OutsideTheRangeAreRangeErrorsNamingTheRange) {
    const std::string range = "Tibetan years 1853 to 9999 (9 Feb 1853 to 22 Sep 10000)";
    const auto what = [](const auto& call) -> std::string {
        try {
            call();
        } catch (const tsurphu::range_error& e) {
            return e.what();
        } catch (const std::exception& e) {
            return std::string("another exception: ") + e.what();
        }
        return "no exception";
    };
    for (Tradition t : {Tradition::tsurphu, Tradition::phugpa}) {
        Options o;
        o.tradition = t;
        EXPECT_EQ(tsurphu::first_day(t), sys_days{1853y / February / 9d});
        EXPECT_EQ(tsurphu::last_day(t), sys_days{year{10000} / September / 22d});
        EXPECT_NO_THROW(tsurphu::day_of(tsurphu::first_day(t), o));
        EXPECT_NO_THROW(tsurphu::day_of(tsurphu::last_day(t), o));
        const std::string before = what([&] { tsurphu::day_of(1853y / February / 8d, o); });
        EXPECT_NE(before.find("8 Feb 1853 is outside"), std::string::npos) << before;
        EXPECT_NE(before.find(range), std::string::npos) << before;
        const std::string after = what([&] { tsurphu::day_of(year{10000} / September / 23d, o); });
        EXPECT_NE(after.find("23 Sep 10000 is outside"), std::string::npos) << after;
        EXPECT_NE(after.find(range), std::string::npos) << after;
        EXPECT_NE(what([&] { tsurphu::day_of(year{-30000} / January / 1d, o); }).find(range),
                  std::string::npos);
        for (int32_t y : {1852, 10000}) {
            for (const std::string& w :
                 {what([&] {
                      tsurphu::civil_days_of({y, 1, 1}, o);
                  }),
                  what([&] { tsurphu::months_of(y, o); }), what([&] { tsurphu::new_year(y, o); })})
                EXPECT_NE(w.find(range), std::string::npos) << y << ": " << w;
        }
        // A walk leaving the range calls nothing.
        int calls = 0;
        const auto count = [&calls](const Day&) { ++calls; };
        EXPECT_THROW(tsurphu::for_each_day(tsurphu::last_day(t) - days{3},
                                           tsurphu::last_day(t) + days{1}, count, o),
                     tsurphu::range_error);
        EXPECT_THROW(tsurphu::for_each_day(tsurphu::first_day(t) - days{1},
                                           tsurphu::first_day(t) + days{3}, count, o),
                     tsurphu::range_error);
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
