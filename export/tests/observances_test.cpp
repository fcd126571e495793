// SPDX-License-Identifier: MIT
// Which lunar days are kept, and how their summaries read.
#include "formats/observances.h"

#include <gtest/gtest.h>

#include "day_fixture.h"

namespace {

using export_testing::day;
using formats::Observance;
using formats::ObservanceKind;
using formats::observances_on;

std::vector<std::string_view> ids(const std::vector<Observance>& list) {
    std::vector<std::string_view> out;
    for (const Observance& o : list) out.push_back(o.id);
    return out;
}

TEST(Observances, MonthlyDaysByLunarDay) {
    const struct {
        int32_t lunar_day;
        std::vector<std::string_view> ids;
        std::string summary;
    } cases[] = {
        {8, {"medicine-buddha-tara"}, "Medicine Buddha and Tara day (8th lunar day)"},
        {10, {"guru-rinpoche"}, "Guru Rinpoche day (10th lunar day)"},
        {15, {"full-moon"}, "Full moon (15th lunar day)"},
        {25, {"dakini"}, "Dakini day (25th lunar day)"},
        {29, {"protector"}, "Dharma Protector day (29th lunar day)"},
        {30, {"new-moon"}, "New moon (30th lunar day)"},
        {1, {}, ""},
        {7, {}, ""},
        {9, {}, ""},
        {14, {}, ""},
        {16, {}, ""},
        {28, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lunar_day);
        const std::vector<Observance> list = observances_on(day(2026, 3, c.lunar_day));
        EXPECT_EQ(ids(list), c.ids);
        if (list.empty()) continue;
        EXPECT_EQ(list[0].kind, ObservanceKind::monthly);
        EXPECT_EQ(list[0].lunar_day, c.lunar_day);
        EXPECT_FALSE(list[0].omitted);
        EXPECT_EQ(formats::summary(list[0]), c.summary);
    }
}

TEST(Observances, OmittedLunarDayFallsWithinTheCivilDay) {
    tsurphu::Day d = day(2026, 3, 9);
    d.omitted = {10};
    const std::vector<Observance> list = observances_on(d);
    ASSERT_EQ(ids(list), (std::vector<std::string_view>{"guru-rinpoche"}));
    EXPECT_EQ(list[0].lunar_day, 10);
    EXPECT_TRUE(list[0].omitted);
    EXPECT_EQ(formats::summary(list[0]), "Guru Rinpoche day (10th lunar day, omitted)");

    // The day's own practice day comes before the omitted one's.
    d = day(2026, 3, 29);
    d.omitted = {30};
    const std::vector<Observance> both = observances_on(d);
    ASSERT_EQ(ids(both), (std::vector<std::string_view>{"protector", "new-moon"}));
    EXPECT_FALSE(both[0].omitted);
    EXPECT_TRUE(both[1].omitted);
}

TEST(Observances, NewYearAndItsFestival) {
    tsurphu::Day d = day(2026, 1, 1);
    d.losar = true;
    d.festival = "From 1st to 15th, Demonstration of Miracles.";
    const std::vector<Observance> list = observances_on(d);
    ASSERT_EQ(ids(list), (std::vector<std::string_view>{"losar", "festival"}));
    EXPECT_EQ(list[0].kind, ObservanceKind::new_year);
    EXPECT_EQ(list[0].new_year, 2026);
    EXPECT_EQ(formats::summary(list[0]),
              "Losar, New Year of Tibetan year 2026 (1st lunar day of month 1)");
    EXPECT_EQ(list[1].kind, ObservanceKind::festival);
    EXPECT_EQ(list[1].label, d.festival);
    EXPECT_EQ(list[1].through, 15);
    EXPECT_EQ(formats::summary(list[1]), "Demonstration of Miracles (1st to 15th lunar day)");
}

TEST(Observances, GreatDayOfTheMiracles) {
    // The 15th of month 1 is a festival of its own beside the full moon,
    // festivals before practice days, in the intercalary half of a doubled
    // first month, never in the delayed one nor in another month.
    const struct {
        int32_t month;
        tsurphu::MonthKind kind;
        int32_t lunar_day;
        std::vector<int32_t> omitted;
        std::vector<std::string_view> ids;
    } cases[] = {
        {1, tsurphu::MonthKind::normal, 15, {}, {"festival", "full-moon"}},
        {1, tsurphu::MonthKind::intercalary, 15, {}, {"festival", "full-moon"}},
        {1, tsurphu::MonthKind::delayed, 15, {}, {"full-moon"}},
        {2, tsurphu::MonthKind::normal, 15, {}, {"full-moon"}},
        {1, tsurphu::MonthKind::normal, 14, {15}, {"festival", "full-moon"}},
    };
    for (const auto& c : cases) {
        tsurphu::Day d = day(2026, c.month, c.lunar_day);
        d.month_kind = c.kind;
        d.omitted = c.omitted;
        const std::vector<Observance> list = observances_on(d);
        EXPECT_EQ(ids(list), c.ids) << c.month << " " << c.lunar_day;
        if (list.size() == 2) {
            EXPECT_EQ(list[0].lunar_day, 15);
            EXPECT_EQ(list[0].through, 0);
            EXPECT_EQ(list[0].omitted, !c.omitted.empty());
            EXPECT_EQ(formats::summary(list[0]),
                      std::string("Great day of the Demonstration of Miracles, cho 'phrul dus chen "
                                  "(15th lunar day") +
                          (c.omitted.empty() ? ")" : ", omitted)"));
        }
    }
}

TEST(Observances, NewYearWhoseFirstLunarDayIsOmitted) {
    // Tsurphu: the New Year day then carries 30 of the last month of the
    // year before, and the festival of the first lunar day falls in it too.
    tsurphu::Day d = day(2025, 12, 30);
    d.omitted = {1};
    d.losar = true;
    const std::vector<Observance> list = observances_on(d);
    // The New Year, the festival, then the practice day.
    ASSERT_EQ(ids(list), (std::vector<std::string_view>{"losar", "festival", "new-moon"}));
    EXPECT_EQ(list[0].new_year, 2026);
    EXPECT_TRUE(list[0].omitted);
    EXPECT_EQ(list[0].lunar_day, 1);
    EXPECT_EQ(formats::summary(list[0]),
              "Losar, New Year of Tibetan year 2026 (1st lunar day of month 1, omitted)");
    EXPECT_FALSE(list[2].omitted);
    EXPECT_TRUE(list[1].omitted);
    EXPECT_EQ(list[1].lunar_day, 1);
    EXPECT_EQ(list[1].label, "From 1st to 15th, Demonstration of Miracles.");
    EXPECT_EQ(formats::summary(list[1]),
              "Demonstration of Miracles (1st to 15th lunar day, the 1st omitted)");

    // Phugpa keeps it on the day after, the first of the new month.
    tsurphu::Day phugpa = day(2026, 1, 2);
    phugpa.tradition = tsurphu::Tradition::phugpa;
    phugpa.losar = true;
    const std::vector<Observance> after = observances_on(phugpa);
    ASSERT_EQ(ids(after), (std::vector<std::string_view>{"losar"}));
    EXPECT_EQ(after[0].new_year, 2026);
    EXPECT_FALSE(after[0].omitted);
}

TEST(Observances, FestivalOfAnOmittedLunarDay) {
    // No civil day carries the festival of an omitted lunar day; it is
    // kept within the day it falls in, except in the delayed half of a
    // doubled month, where the files carry no festivals.
    const struct {
        int32_t month;
        tsurphu::MonthKind kind;
        int32_t lunar_day, omitted;
        std::string_view festival;
    } cases[] = {
        {4, tsurphu::MonthKind::normal, 7, 8, "Birth of the Buddha."},
        {4, tsurphu::MonthKind::intercalary, 14, 15,
         "Enlightenment and Parinirvana of the Buddha."},
        {4, tsurphu::MonthKind::delayed, 7, 8, ""},
        {9, tsurphu::MonthKind::normal, 21, 22,
         "Descent of the Buddha from the realm of the gods."},
        {12, tsurphu::MonthKind::normal, 30, 1, "From 1st to 15th, Demonstration of Miracles."},
        {6, tsurphu::MonthKind::delayed, 30, 1, ""},      // month 7 has none
        {3, tsurphu::MonthKind::intercalary, 29, 1, ""},  // the delayed month 3 follows
        {5, tsurphu::MonthKind::delayed, 30, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.omitted));
        tsurphu::Day d = day(2026, c.month, c.lunar_day);
        d.month_kind = c.kind;
        d.omitted = {c.omitted};
        std::string_view festival;
        for (const Observance& o : observances_on(d))
            if (o.kind == ObservanceKind::festival) {
                EXPECT_TRUE(o.omitted);
                EXPECT_EQ(o.lunar_day, c.omitted);
                festival = o.label;
            }
        EXPECT_EQ(festival, c.festival);
    }
}

TEST(Observances, Ordinals) {
    const std::pair<int32_t, std::string_view> cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"}, {11, "11th"},
        {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(formats::ordinal(n), text);
}

}  // namespace
