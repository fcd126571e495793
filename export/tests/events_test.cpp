// SPDX-License-Identifier: MIT
// Observances joined into events over days made by hand: doubled and
// omitted lunar days, months that begin with an omitted day, the edges of
// a span.
#include "export/events.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "day_fixture.h"

namespace {

using namespace std::chrono;
using tsurphu::DayKind;
using tsurphu::MonthKind;

// Consecutive civil days from 1 Mar 2026 on.
struct Days {
    // The index stands for the date: entry i falls on 1 March 2026 plus i days, and the tests name
    // civil days by that index.
    std::vector<tsurphu::Day> list;
    // Appends the next civil day and returns it for further marking. The reference points into the
    // vector, so it must not be used after another add, which may move the entries.
    tsurphu::Day& add(int32_t year, int32_t month, int32_t lunar_day,
                      DayKind kind = DayKind::normal) {
        // The size is taken before the push, so the first day gets offset 0 and the third gets 3
        // March.
        const sys_days date = sys_days{2026y / March / 1} + days{list.size()};
        list.push_back(export_testing::day(year, month, lunar_day, year_month_day{date}));
        list.back().day_kind = kind;
        return list.back();
    }
    sys_days at(size_t i) const { return sys_days{list.at(i).western}; }

    // Runs the builder over the span from index from to index to, both included, and returns the
    // events in the order they were handed out.
    std::vector<exports::Event> events(size_t from, size_t to) const {
        std::vector<exports::Event> out;
        exports::EventBuilder b(at(from), at(to),
                                [&](const exports::Event& e) { out.push_back(e); });
        // All days go in, also those outside the span, because an event cut by an edge needs its
        // other days to be given whole.
        for (const tsurphu::Day& d : list) b.add(d);
        // Must come after the last add and before out is returned: an event may still be waiting
        // for a day that never comes.
        b.finish();
        return out;
    }
};

TEST(Events, DoubledLunarDayIsOneEventOverItsTwoDays) {
    Days d;
    d.add(2026, 3, 9);
    d.add(2026, 3, 10, DayKind::first);
    d.add(2026, 3, 10, DayKind::second);
    d.add(2026, 3, 11);
    const auto events = d.events(0, 3);
    ASSERT_EQ(events.size(), 1u);
    const exports::Event& e = events[0];
    EXPECT_EQ(e.observance.id, "guru-rinpoche");
    EXPECT_EQ(e.first(), d.at(1));
    EXPECT_EQ(e.last(), d.at(2));
    EXPECT_EQ(e.days.size(), 2u);
    EXPECT_EQ(exports::uid(e), "tsurphu-2026-03-10-guru-rinpoche@tibetan-calendar");

    // Whichever edge of the span cuts it, the event is given whole.
    for (const auto& [from, to] : {std::pair{0, 1}, {2, 3}, {1, 1}, {2, 2}}) {
        // {0, 1} ends on the first half, {2, 3} begins on the second, and {1, 1} and {2, 2} hold
        // one half alone; the result must be days 1 and 2 each time.
        const auto cut = d.events(from, to);
        ASSERT_EQ(cut.size(), 1u) << from << ".." << to;
        EXPECT_EQ(cut[0].first(), d.at(1));
        EXPECT_EQ(cut[0].last(), d.at(2));
    }
    // Index 0 is the 9th and index 3 the 11th. Neither is a practice day, and lying next to the
    // doubled 10th must not pull its event in.
    EXPECT_TRUE(d.events(0, 0).empty());
    EXPECT_TRUE(d.events(3, 3).empty());
}

TEST(Events, NewYearIsItsOwnDayOnly) {
    // Lunar day 1 doubled: its festival spans both civil days, the New Year
    // only the day marked (Tsurphu: the second, Phugpa: the first).
    for (const size_t marked : {3u, 2u}) {
        SCOPED_TRACE(marked);
        Days d;
        d.add(2025, 12, 29);
        d.add(2025, 12, 30);
        d.add(2026, 1, 1, DayKind::first);
        d.add(2026, 1, 1, DayKind::second);
        d.add(2026, 1, 2);
        // Index 2 is the first half of lunar day 1 and index 3 the second, so this moves the New
        // Year between the halves while the festival stays on both.
        d.list[marked].losar = true;
        for (size_t i : {2, 3}) d.list[i].festival = "From 1st to 15th, Demonstration of Miracles.";
        const auto events = d.events(0, 4);
        std::vector<std::string> uids;
        for (const auto& e : events) uids.push_back(exports::uid(e));
        ASSERT_EQ(uids.size(), 4u);
        EXPECT_EQ(uids[0], "tsurphu-2025-12-29-protector@tibetan-calendar");
        EXPECT_EQ(uids[1], "tsurphu-2025-12-30-new-moon@tibetan-calendar");
        // The last two events are looked up by id, not by position: with the second half marked,
        // the festival starts a day before the New Year; with the first half marked, they start
        // together.
        for (const auto& e : events) {
            if (e.observance.id == "losar") {
                // The uid is built from the lunar date, so it is the same whichever half is
                // marked.
                EXPECT_EQ(exports::uid(e), "tsurphu-2026-01-01-losar@tibetan-calendar");
                EXPECT_EQ(e.first(), d.at(marked));
                EXPECT_EQ(e.last(), d.at(marked));
            }
            if (e.observance.id == "festival") {
                // The Demonstration of Miracles goes on to the last day here.
                EXPECT_EQ(exports::uid(e), "tsurphu-2026-01-01-festival@tibetan-calendar");
                EXPECT_EQ(e.first(), d.at(2));
                EXPECT_EQ(e.last(), d.at(4));
            }
        }
    }
}

TEST(Events, MiraclesSpanTheirFifteenLunarDaysAndComeInOrder) {
    // Month 1 with lunar day 8 omitted and 10 doubled; the Demonstration of
    // Miracles from the New Year to the 15th, its great day on the 15th,
    // each day's events New Year, festivals, practice days.
    Days d;
    d.add(2025, 12, 30);
    tsurphu::Day& losar = d.add(2026, 1, 1);
    losar.losar = true;
    losar.festival = "From 1st to 15th, Demonstration of Miracles.";
    for (int32_t n = 2; n <= 16; ++n) {
        // The 8th gets no civil day of its own; the 7th carries it in its omitted list, set below.
        if (n == 8) continue;
        tsurphu::Day& day = d.add(2026, 1, n, n == 10 ? DayKind::first : DayKind::normal);
        if (n == 7) day.omitted = {8};
        // The reference day is not used after this add, which may move the list.
        if (n == 10) d.add(2026, 1, 10, DayKind::second);
    }
    // The 16th is the last entry, so the 15th is the one before it. The list has 17 entries: the
    // 30th, fifteen days for lunar days 1 to 15, and the 16th; this gives index 15.
    const size_t fifteenth = d.list.size() - 2;
    const std::vector<std::string> want = {
        "tsurphu-2025-12-30-new-moon@tibetan-calendar",
        "tsurphu-2026-01-01-losar@tibetan-calendar",
        "tsurphu-2026-01-01-festival@tibetan-calendar",
        "tsurphu-2026-01-08-medicine-buddha-tara@tibetan-calendar",
        "tsurphu-2026-01-10-guru-rinpoche@tibetan-calendar",
        "tsurphu-2026-01-15-festival@tibetan-calendar",
        "tsurphu-2026-01-15-full-moon@tibetan-calendar",
    };
    // Any span that touches the fifteen days gives the festival whole.
    for (const auto& [from, to] :
         {std::pair<size_t, size_t>{0, d.list.size() - 1}, {5, 5}, {fifteenth, fifteenth}}) {
        SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
        std::vector<std::string> uids;
        const std::vector<exports::Event> events = d.events(from, to);
        for (const auto& e : events) {
            uids.push_back(exports::uid(e));
            EXPECT_FALSE(e.busy);
            // Only the festival that runs over several lunar days has a through value here; the
            // great day on the 15th is also a festival but has 0.
            if (e.observance.through != 0) {
                EXPECT_EQ(e.first(), d.at(1));
                EXPECT_EQ(e.last(), d.at(fifteenth));
                EXPECT_EQ(e.days.size(), 15u);  // 14 lunar days, one doubled
                EXPECT_EQ(exports::summary(e), "Demonstration of Miracles (1st to 15th lunar day)");
            }
        }
        // The full list holds for the whole span alone. A narrow span at the 15th also gives the
        // great day and the full moon, so there only the presence of the long festival is checked.
        if (from == 0)
            EXPECT_EQ(uids, want);
        else
            EXPECT_NE(std::find(uids.begin(), uids.end(), want[2]), uids.end());
    }
}

TEST(Events, OmittedDayThatBeginsAMonthTakesTheNextDaysMonth) {
    // 1 of month 1 omitted within the last day of the year before; the
    // year begins with an intercalary month 1.
    Days d;
    tsurphu::Day& eve = d.add(2025, 12, 30);
    eve.omitted = {1};
    // The New Year falls on this civil day although the day itself still carries lunar day 30 of
    // month 12 of 2025.
    eve.losar = true;
    // Lunar day 2 follows directly, as the 1st was omitted. Its intercalary mark is what puts the
    // i into the uids of the New Year and the festival.
    d.add(2026, 1, 2).month_kind = MonthKind::intercalary;
    const auto events = d.events(0, 1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(exports::uid(events[0]), "tsurphu-2026-01i-01-losar@tibetan-calendar");
    EXPECT_TRUE(events[0].observance.omitted);
    EXPECT_EQ(events[0].first(), d.at(0));
    EXPECT_EQ(events[0].last(), d.at(0));
    EXPECT_EQ(exports::uid(events[1]), "tsurphu-2026-01i-01-festival@tibetan-calendar");
    EXPECT_EQ(events[1].first(), d.at(0));
    // The festival goes on into lunar day 2, while the New Year stays on the eve.
    EXPECT_EQ(events[1].last(), d.at(1));
    // On one civil day the practice day comes after New Year and festival, even though its lunar
    // day 30 precedes the omitted 1st.
    EXPECT_EQ(exports::uid(events[2]), "tsurphu-2025-12-30-new-moon@tibetan-calendar");

    // Without a next day: the month that follows as one day tells it.
    const struct {
        int32_t year, month;
        MonthKind kind;
        std::string uid;
    } cases[] = {
        {2025, 12, MonthKind::normal, "tsurphu-2026-01-08-medicine-buddha-tara@tibetan-calendar"},
        {2026, 5, MonthKind::normal, "tsurphu-2026-06-08-medicine-buddha-tara@tibetan-calendar"},
        {2026, 5, MonthKind::intercalary,
         "tsurphu-2026-05d-08-medicine-buddha-tara@tibetan-calendar"},
    };
    // Lunar day 8 is smaller than 30, so it is counted in the following month: month 12 leads to
    // month 1 of the next year, 5 to 6, and an intercalary 5 to the delayed 5.
    for (const auto& c : cases) {
        Days last;
        tsurphu::Day& day = last.add(c.year, c.month, 30);
        day.month_kind = c.kind;
        day.omitted = {8};  // not a real case; only the numbering matters here
        const auto out = last.events(0, 0);
        // The first event is the new moon of the day itself, the second the omitted 8th.
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(exports::uid(out[1]), c.uid);
    }
}

TEST(Events, OmittedDayWithinItsOwnMonth) {
    Days d;
    d.add(2026, 3, 14).omitted = {15};
    // Still the day added above, as nothing was added since. Only this day is marked delayed and
    // Phugpa, so the d and the prefix in the uid must come from it and not from the 16th.
    d.list.back().month_kind = MonthKind::delayed;
    d.list.back().tradition = tsurphu::Tradition::phugpa;
    d.add(2026, 3, 16);
    const auto events = d.events(0, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(exports::uid(events[0]), "phugpa-2026-03d-15-full-moon@tibetan-calendar");
    EXPECT_EQ(exports::summary(events[0]), "Full moon (15th lunar day, omitted)");
}

TEST(Events, DescriptionNamesEveryCivilDay) {
    Days d;
    tsurphu::Day& first = d.add(2026, 4, 15, DayKind::first);
    // Festival and notes are set on the first half alone; the event still covers both days, and
    // the second day's paragraph simply has no notes line.
    first.festival = "Enlightenment and Parinirvana of the Buddha.";
    first.mansion = "Jyeshtha";
    first.notes = "Good for travel, Bad for building";
    d.add(2026, 4, 15, DayKind::second).mansion = "Mula";
    const auto events = d.events(0, 1);
    // The festival and the full moon of the 15th; the festival comes first, so events[0] is the
    // one described.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(
        exports::description(events[0]),
        "Enlightenment and Parinirvana of the Buddha.\n"
        "Sun 1 Mar 2026: Fire-male-Horse year 2026, month 4, lunar day 15 (first of two days)\n"
        "Weekday: Sunday\nMansion: Jyeshtha\nNotes: Good for travel, Bad for building\n\n"
        "Mon 2 Mar 2026: Fire-male-Horse year 2026, month 4, lunar day 15 (second of two "
        "days)\n"
        "Weekday: Monday\nMansion: Mula");

    // A fresh list starts again at 1 March, so the 24th falls on that Sunday.
    Days o;
    o.add(2026, 4, 24).omitted = {25};
    const auto omitted = o.events(0, 0);
    ASSERT_EQ(omitted.size(), 1u);
    EXPECT_EQ(exports::description(omitted[0]),
              "The 25th lunar day is omitted: it begins and ends within this civil day.\n"
              "Sun 1 Mar 2026: Fire-male-Horse year 2026, month 4, lunar day 24\n"
              "Weekday: Sunday");
}

}  // namespace
