// SPDX-License-Identifier: MIT
// The C interface against the C++ library in one process: every field of
// the days it gives, the days of lunar dates, months and walks, and its
// messages equal to the exceptions' what().
#include <gtest/gtest.h>

#include <tsurphu/calendar.h>
#include <tsurphu/tsurphu.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <ostream>
#include <tuple>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono;

// Maps by name rather than by cast, so the test does not rest on the two enumerations having the
// same numbers. A kind that is neither intercalary nor delayed counts as normal.
int32_t kind_code(tsurphu::MonthKind k) {
    return k == tsurphu::MonthKind::intercalary ? TSURPHU_MONTH_INTERCALARY
           : k == tsurphu::MonthKind::delayed   ? TSURPHU_MONTH_DELAYED
                                                : TSURPHU_MONTH_NORMAL;
}

// Holds one C day to the library's day, field by field, then asks for its names in both scripts.
// The ASSERT lines end only this function, so a caller's loop goes on to its next day after a
// failure.
void expect_same(const tsurphu_day& c, const tsurphu::Day& d) {
    // Puts the Julian day into each failure message; without it a mismatch in a walk of hundreds
    // of days would not say which day it was.
    SCOPED_TRACE(std::to_string(d.julian_day));
    EXPECT_EQ(c.tradition, d.tradition == tsurphu::Tradition::phugpa ? 1 : 0);
    EXPECT_EQ(year_month_day(year{c.western_year}, month{static_cast<unsigned>(c.western_month)},
                             day{static_cast<unsigned>(c.western_day)}),
              d.western);
    EXPECT_EQ(c.weekday, static_cast<int32_t>(d.weekday.c_encoding()));
    EXPECT_EQ(c.julian_day, d.julian_day);
    EXPECT_EQ(c.tibetan_year, d.tibetan_year);
    EXPECT_EQ(c.rabjung, d.rabjung);
    EXPECT_EQ(c.rabjung_year, d.rabjung_year);
    EXPECT_EQ(c.month, d.month);
    EXPECT_EQ(c.month_kind, kind_code(d.month_kind));
    EXPECT_EQ(c.lunar_day, d.lunar_day);
    EXPECT_EQ(c.day_kind, static_cast<int32_t>(d.day_kind));
    // The C day holds a fixed array and a count; only the first omitted_count entries are compared
    // with the library's vector.
    EXPECT_EQ(std::vector<int32_t>(c.omitted, c.omitted + c.omitted_count), d.omitted);
    EXPECT_EQ(c.losar != 0, d.losar);
    EXPECT_EQ(c.nine_number, d.nine_number);
    const std::pair<const char*, std::string_view> names[] = {
        {c.year_name, d.year_name},       {c.month_name, d.month_name},
        {c.mansion, d.mansion},           {c.yoga, d.yoga},
        {c.karana, d.karana},             {c.element_pair, d.element_pair},
        {c.day_animal, d.day_animal},     {c.trigram, d.trigram},
        {c.solar_element, d.solar_element}, {c.solar_animal, d.solar_animal},
        {c.chinese_mansion, d.chinese_mansion}, {c.notes, d.notes},
        {c.festival, d.festival}};
    for (const auto& [text, view] : names) {
        // Must come before the comparison: a string_view made from a null pointer is undefined
        // behaviour.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string_view(text), view);
    }
    EXPECT_EQ(c.losar_year, d.losar_year);
    // The names in both scripts, from the C day alone.
    for (const auto script : {tsurphu::Script::latin, tsurphu::Script::tibetan}) {
        // Zeroed first, so a name the call does not fill stays null and is caught by the ASSERT_NE
        // below; the size is set after the zeroing, which would wipe it.
        tsurphu_names n;
        std::memset(&n, 0, sizeof n);
        n.size = sizeof n;
        ASSERT_EQ(tsurphu_day_names(&c, script == tsurphu::Script::tibetan ? TSURPHU_SCRIPT_TIBETAN
                                                                        : TSURPHU_SCRIPT_LATIN,
                                    &n),
                  TSURPHU_OK);
        const tsurphu::Names w = tsurphu::names(d, script);
        const std::pair<const char*, std::string_view> all[] = {
            {n.year_name, w.year_name}, {n.month_name, w.month_name}, {n.month, w.month},
            {n.month_kind, w.month_kind}, {n.weekday, w.weekday}, {n.lunar_day, w.lunar_day},
            {n.day_kind, w.day_kind}, {n.new_year, w.new_year}, {n.mansion, w.mansion},
            {n.yoga, w.yoga}, {n.karana, w.karana}, {n.element_pair, w.element_pair},
            {n.day_animal, w.day_animal}, {n.trigram, w.trigram},
            {n.solar_element, w.solar_element}, {n.solar_animal, w.solar_animal},
            {n.chinese_mansion, w.chinese_mansion}, {n.festival, w.festival}, {n.notes, w.notes}};
        for (const auto& [text, view] : all) {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(std::string_view(text), view);
        }
    }
}

// A day ready to be passed to the C interface. The size must be set after the fill, which covers
// that field too.
tsurphu_day blank() {
    tsurphu_day d;
    std::memset(&d, 0xA5, sizeof d);  // a field left unwritten shows
    d.size = sizeof d;
    return d;
}

// Checks two ways of getting a C day against days_between(): the walk with its callback, and a
// single tsurphu_day_of() call for each date the walk gave.
TEST(CInterface, WalksGiveTheLibrarysDays) {
    for (int32_t t : {TSURPHU_TRADITION_TSURPHU, TSURPHU_TRADITION_PHUGPA}) {
        tsurphu::Options o;
        o.tradition = t ? tsurphu::Tradition::phugpa : tsurphu::Tradition::tsurphu;
        // Years with a doubled month, omitted and doubled days, both ends.
        for (auto [from, to] : {std::pair{sys_days{2026y / 1 / 1}, sys_days{2027y / 12 / 31}},
                                {tsurphu::first_day(o.tradition), tsurphu::first_day(o.tradition) + days{60}},
                                {tsurphu::last_day(o.tradition) - days{60}, tsurphu::last_day(o.tradition)}}) {
            const std::vector<tsurphu::Day> want = tsurphu::days_between(from, to, o);
            std::vector<tsurphu_day> got;
            const year_month_day f{from}, l{to};
            // A lambda without captures converts to the plain function pointer that a C interface
            // takes, so the vector travels through the `user` pointer instead of a capture.
            const int code = tsurphu_for_each_day(
                int32_t(f.year()), int32_t(unsigned(f.month())), int32_t(unsigned(f.day())),
                int32_t(l.year()), int32_t(unsigned(l.month())), int32_t(unsigned(l.day())), t,
                [](const tsurphu_day* d, void* user) {
                    // Copies the day, so that the comparison can wait until the walk is over and
                    // its code and count have been checked.
                    static_cast<std::vector<tsurphu_day>*>(user)->push_back(*d);
                    return 0;
                },
                &got);
            ASSERT_EQ(code, TSURPHU_OK) << tsurphu_last_error();
            // Fatal, because the loop below indexes `got` by the positions of `want`.
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i) {
                expect_same(got[i], want[i]);
                // Made afresh for each date, so a field the call leaves unwritten cannot pass with
                // the value of the day before.
                tsurphu_day one = blank();
                const year_month_day w = want[i].western;
                ASSERT_EQ(tsurphu_day_of(int32_t(w.year()), int32_t(unsigned(w.month())),
                                         int32_t(unsigned(w.day())), t, &one),
                          TSURPHU_OK);
                expect_same(one, want[i]);
            }
        }
    }
}

// For each year, checks the list of months, then each lunar day from 1 to 30 in each month, then
// the New Year. 1853 and 9999 lie at the ends of the range: the message test below has 1852 and
// 10000 refused.
TEST(CInterface, LunarDatesMonthsAndNewYears) {
    for (int32_t year : {1853, 2026, 2027, 2028, 9999}) {
        const std::vector<tsurphu::Month> months = tsurphu::months_of(year);
        tsurphu_month cm[TSURPHU_MONTHS_MAX];
        // Each element carries its own size, so the whole array has to be prepared, not just its
        // first element.
        for (auto& m : cm) m.size = sizeof m;
        size_t n = 0;
        ASSERT_EQ(tsurphu_months_of(year, 0, cm, TSURPHU_MONTHS_MAX, &n), TSURPHU_OK);
        // Fatal, since n bounds the loop that reads both lists.
        ASSERT_EQ(n, months.size());
        for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(cm[i].month, months[i].month);
            EXPECT_EQ(cm[i].kind, kind_code(months[i].kind));
            EXPECT_EQ(std::string_view(cm[i].name), months[i].name);
            // The library's first and last days are turned into calendar dates here because the C
            // month gives year, month and day as separate integers.
            const year_month_day first{months[i].first}, last{months[i].last};
            EXPECT_EQ(cm[i].first_day, int32_t(unsigned(first.day())));
            EXPECT_EQ(cm[i].last_year, int32_t(last.year()));
            // Every lunar day of the month, both halves of a doubled one.
            for (int32_t d = 1; d <= 30; ++d) {
                std::vector<tsurphu::Day> want;
                // The library groups civil days under the months that match, while the C call
                // fills one flat array. Joining the groups in order makes the two comparable,
                // position by position.
                for (const auto& l : tsurphu::civil_days_of({year, months[i].month, d, months[i].kind}))
                    want.insert(want.end(), l.days.begin(), l.days.end());
                tsurphu_day got[TSURPHU_CIVIL_DAYS_MAX];
                // Refilled for every lunar day, so results of the previous call cannot be taken
                // for new ones.
                for (auto& g : got) g = blank();
                size_t count = 0;
                ASSERT_EQ(tsurphu_civil_days_of(year, months[i].month, d, cm[i].kind, 0, got,
                                                TSURPHU_CIVIL_DAYS_MAX, &count),
                          TSURPHU_OK);
                ASSERT_EQ(count, want.size());
                for (size_t k = 0; k < count; ++k) expect_same(got[k], want[k]);
            }
        }
        tsurphu_day losar = blank();
        // Uses the other tradition, code 1, so the New Year is compared with Phugpa options while
        // the months above use code 0 and the library's defaults.
        ASSERT_EQ(tsurphu_new_year(year, 1, &losar), TSURPHU_OK);
        tsurphu::Options phugpa;
        phugpa.tradition = tsurphu::Tradition::phugpa;
        expect_same(losar, tsurphu::new_year(year, phugpa));
    }
}

// Each failure: the C code and message against the exception's what().
TEST(CInterface, MessagesAreTheExceptionsWhat) {
    // One failure in both forms: `c` returns the C code, `cpp` is expected to throw, and `code` is
    // what `c` must return.
    struct Case {
        std::function<int()> c;
        std::function<void()> cpp;
        int code;
    };
    tsurphu_day d = blank();
    // Within this test the name hides std::chrono::days. The lambdas below hold references to this
    // array, to `d` and to `n`, so all three are declared ahead of the table.
    tsurphu_day days[TSURPHU_CIVIL_DAYS_MAX];
    for (auto& x : days) x.size = sizeof x;
    size_t n = 0;
    const Case cases[] = {
        {[&] { return tsurphu_day_of(1853, 2, 2, 0, &d); },
         [] { tsurphu::day_of(1853y / 2 / 2); }, TSURPHU_ERROR_RANGE},
        {[&] { return tsurphu_day_of(10000, 9, 23, 0, &d); },
         [] { tsurphu::day_of(year{10000} / 9 / 23); }, TSURPHU_ERROR_RANGE},
        {[&] { return tsurphu_day_of(2026, 2, 29, 0, &d); },
         [] { tsurphu::day_of(2026y / 2 / 29); }, TSURPHU_ERROR_DATE},
        {[&] { return tsurphu_day_of(2026, 13, 1, 0, &d); },
         [] { tsurphu::day_of(2026y / 13 / 1); }, TSURPHU_ERROR_DATE},
        {[&] { return tsurphu_civil_days_of(2026, 13, 1, 0, 0, days, 4, &n); },
         [] { tsurphu::civil_days_of({2026, 13, 1}); }, TSURPHU_ERROR_DATE},
        {[&] { return tsurphu_civil_days_of(2026, 5, 0, 0, 0, days, 4, &n); },
         [] { tsurphu::civil_days_of({2026, 5, 0}); }, TSURPHU_ERROR_DATE},
        {[&] { return tsurphu_civil_days_of(2026, 5, 1, TSURPHU_MONTH_DELAYED, 0, days, 4, &n); },
         [] { tsurphu::civil_days_of({2026, 5, 1, tsurphu::MonthKind::delayed}); }, TSURPHU_ERROR_DATE},
        {[&] { return tsurphu_civil_days_of(1852, 5, 1, 0, 0, days, 4, &n); },
         [] { tsurphu::civil_days_of({1852, 5, 1}); }, TSURPHU_ERROR_RANGE},
        {[&] { return tsurphu_new_year(10000, 0, &d); }, [] { tsurphu::new_year(10000); },
         TSURPHU_ERROR_RANGE},
        // A western year past what std::chrono holds: the library's words for the year.
        {[&] { return tsurphu_day_of(100000, 1, 1, 0, &d); }, [] { tsurphu::new_year(100000); },
         TSURPHU_ERROR_RANGE},
        {[&] { return tsurphu_for_each_day(2026, 1, 1, 10001, 1, 1, 0, [](const tsurphu_day*, void*) { return 0; }, nullptr); },
         [] { tsurphu::for_each_day(sys_days{2026y / 1 / 1}, sys_days{year{10001} / 1 / 1}, [](const tsurphu::Day&) {}); },
         TSURPHU_ERROR_RANGE},
    };
    for (const Case& k : cases) {
        // Declared inside the loop, so each case starts with an empty text and an earlier message
        // cannot stand in for an exception that was not thrown.
        std::string what;
        try {
            k.cpp();
        } catch (const std::exception& e) {
            what = e.what();
        }
        // Stops the test when the library did not throw, or threw without a text; the comparison
        // below would then have nothing to compare with.
        ASSERT_FALSE(what.empty());
        // The C call has to run before tsurphu_last_error() is read on the next line, which would
        // otherwise still give the message of the case before.
        EXPECT_EQ(k.c(), k.code) << what;
        EXPECT_EQ(std::string(tsurphu_last_error()), what);
    }
    // A success leaves the last message.
    ASSERT_EQ(tsurphu_day_of(2026, 2, 18, 0, &d), TSURPHU_OK);
    // Because success does not clear the text, a caller must judge by the returned code and not by
    // whether there is a message.
    EXPECT_NE(std::string(tsurphu_last_error()), "");
}

// Each refused call differs from a good one in a single argument: the script, the day, or the size
// of the names structure.
TEST(CInterface, NamesRefuseWhatTheyCannotRead) {
    tsurphu_day d = blank();
    ASSERT_EQ(tsurphu_day_of(2027, 2, 20, TSURPHU_TRADITION_TSURPHU, &d), TSURPHU_OK);
    tsurphu_names n;
    // The zeroing gives the last check its meaning: year_name is still null after three refused
    // calls only if none of them wrote to it.
    std::memset(&n, 0, sizeof n);
    n.size = sizeof n;
    EXPECT_EQ(tsurphu_day_names(&d, 2, &n), TSURPHU_ERROR_ARGUMENT);
    EXPECT_EQ(tsurphu_day_names(nullptr, TSURPHU_SCRIPT_LATIN, &n), TSURPHU_ERROR_ARGUMENT);
    // One byte short is already refused, so the size is really compared and not just tested for
    // zero.
    n.size = sizeof n - 1;
    EXPECT_EQ(tsurphu_day_names(&d, TSURPHU_SCRIPT_LATIN, &n), TSURPHU_ERROR_ARGUMENT);
    EXPECT_EQ(n.year_name, nullptr);  // left as it was
    // The New Year of 2025 is named 30 of the last month of 2024.
    ASSERT_EQ(tsurphu_new_year(2025, TSURPHU_TRADITION_TSURPHU, &d), TSURPHU_OK);
    // One civil day carries two years here: tibetan_year is that of the lunar date it is named by,
    // 2024, and losar_year that of the New Year falling on it, 2025.
    EXPECT_EQ(std::pair(d.tibetan_year, d.losar_year), std::pair(2024, 2025));
}

// The observances of days whose keeping is known: the New Year of 2026 on
// 18 Feb (month 1, lunar day 1, the first of the Demonstration of
// Miracles, 1st to 15th), that of 2025 on the civil day named 30 of 2024's
// last month (the new moon, with lunar day 1 and its festival omitted
// within it), the 10th and the 8th of
// 2027's first month, its 15th omitted within 20 Feb 2027 (the great day
// of the Miracles and the full moon), and 4 Mar 2026, lunar day 16, which
// carries none.
struct Expected {
    int32_t kind;
    // Views, not copies: the text behind them must outlive the list. String literals do, and so
    // must the names the library hands out.
    std::string_view id, name, bo;
    int32_t lunar_day, omitted, new_year, through;
};

// Asks for the observances once in each script and merges the two answers into one list, with
// `name` from the Latin call and `bo` from the Tibetan one. The kind and the numbers are taken
// from the Latin call.
std::vector<Expected> c_observances(const tsurphu_day& d) {
    std::vector<Expected> list;
    tsurphu_observance en[TSURPHU_OBSERVANCES_MAX], bo[TSURPHU_OBSERVANCES_MAX];
    for (size_t i = 0; i < TSURPHU_OBSERVANCES_MAX; ++i) en[i].size = bo[i].size = sizeof en[i];
    size_t n = 0, n_bo = 0;
    // EXPECT and not ASSERT, as ASSERT returns without a value and cannot be used in a function
    // that returns a list.
    EXPECT_EQ(tsurphu_day_observances(&d, TSURPHU_SCRIPT_LATIN, en, TSURPHU_OBSERVANCES_MAX, &n),
              TSURPHU_OK);
    EXPECT_EQ(tsurphu_day_observances(&d, TSURPHU_SCRIPT_TIBETAN, bo, TSURPHU_OBSERVANCES_MAX,
                                      &n_bo),
              TSURPHU_OK);
    EXPECT_EQ(n, n_bo);
    // If the counts differ the test has already failed above; the smaller one keeps the loop to
    // entries that both calls filled.
    for (size_t i = 0; i < std::min(n, n_bo); ++i) {
        // Compares the text, not the pointers, since the two calls need not give the same address
        // for an id.
        EXPECT_STREQ(en[i].id, bo[i].id);
        list.push_back({en[i].kind, en[i].id, en[i].name, bo[i].name, en[i].lunar_day,
                        en[i].omitted, en[i].new_year, en[i].through});
    }
    return list;
}

// Covers every field, so two lists are equal only with the same entries in the same order; the
// vector comparisons in EXPECT_EQ and ASSERT_EQ rest on it.
bool operator==(const Expected& a, const Expected& b) {
    return std::tie(a.kind, a.id, a.name, a.bo, a.lunar_day, a.omitted, a.new_year, a.through) ==
           std::tie(b.kind, b.id, b.name, b.bo, b.lunar_day, b.omitted, b.new_year, b.through);
}

// Lets GoogleTest print an entry in words when lists differ; without it a failure would show only
// raw bytes.
std::ostream& operator<<(std::ostream& o, const Expected& e) {
    return o << e.kind << ' ' << e.id << " '" << e.name << "' '" << e.bo << "' " << e.lunar_day
             << (e.omitted ? " omitted" : "") << " year " << e.new_year << " through "
             << e.through;
}

TEST(CInterface, ObservancesOfKnownDays) {
    constexpr int32_t N = TSURPHU_OBSERVANCE_NEW_YEAR, F = TSURPHU_OBSERVANCE_FESTIVAL,
                      P = TSURPHU_OBSERVANCE_PRACTICE_DAY;
    // The Tibetan of the Wylie: lo gsar, cho 'phrul dus chen.
    const std::string_view losar_bo = "ལོ་གསར", miracles_bo = "ཆོ་འཕྲུལ་དུས་ཆེན";
    const std::string_view great_day = "Great day of the Demonstration of Miracles, cho 'phrul dus chen.";
    tsurphu_day losar_2025 = blank();
    ASSERT_EQ(tsurphu_new_year(2025, TSURPHU_TRADITION_TSURPHU, &losar_2025), TSURPHU_OK);
    // The expected entries for this day depend on it being named in month 12 of the old year;
    // should that change, the test stops here and not at a puzzling list.
    ASSERT_EQ(losar_2025.month, 12);
    struct Case {
        int32_t y, m, d;  // 0: losar_2025
        std::vector<Expected> want;
    };
    // Entries stand in the order the C call must give: New Year, festival, practice day.
    // `new_year` is set only on a New Year entry, and `through` is 15 for the festival that runs
    // from lunar day 1 to 15. On 20 Feb 2027 both entries have lunar day 15 with `omitted` 1.
    const Case cases[] = {
        {2026, 2, 18, {{N, "losar", "Losar", losar_bo, 1, 0, 2026, 0},
                       {F, "festival", tsurphu::festival(1, 1), miracles_bo, 1, 0, 0, 15}}},
        {0, 0, 0, {{N, "losar", "Losar", losar_bo, 1, 1, 2025, 0},
                   {F, "festival", tsurphu::festival(1, 1), miracles_bo, 1, 1, 0, 15},
                   {P, "new-moon", "New moon", "གནམ་སྟོང", 30, 0, 0, 0}}},
        {2027, 2, 16, {{P, "guru-rinpoche", "Guru Rinpoche",
                        "གུ་རུ་ཚེས་བཅུ", 10, 0, 0, 0}}},
        {2027, 2, 14, {{P, "medicine-buddha-tara", "Medicine Buddha and Tara",
                        "སྨན་བླ་དང་སྒྲོལ་མ", 8, 0, 0, 0}}},
        {2027, 2, 20, {{F, "festival", great_day, miracles_bo, 15, 1, 0, 0},
                       {P, "full-moon", "Full moon", "ཉ", 15, 1, 0, 0}}},
        {2026, 3, 4, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.y) + "-" + std::to_string(k.m) + "-" + std::to_string(k.d));
        // Starts as a copy of the New Year's day, which the case with y = 0 uses as it is; for the
        // others the call replaces it, and the copy has already supplied the size.
        tsurphu_day d = losar_2025;
        if (k.y != 0) {
            ASSERT_EQ(tsurphu_day_of(k.y, k.m, k.d, TSURPHU_TRADITION_TSURPHU, &d), TSURPHU_OK);
        }
        EXPECT_EQ(c_observances(d), k.want);
    }
}

// Over two years in both traditions the C list is the library's, names in
// both scripts; and the count comes back when the array is too small.
TEST(CInterface, ObservancesAreTheLibrarys) {
    for (const auto t : {tsurphu::Tradition::tsurphu, tsurphu::Tradition::phugpa}) {
        const int32_t code = t == tsurphu::Tradition::phugpa ? 1 : 0;
        // One vector serves all the days: observances() has to replace what it held, or entries of
        // earlier days would show up in `want`.
        std::vector<tsurphu::Observance> list;
        int days_kept = 0;
        for (sys_days s = 2026y / 1 / 1; s <= sys_days{2027y / 12 / 31}; s += days{1}) {
            const year_month_day w{s};
            tsurphu_day d = blank();
            ASSERT_EQ(tsurphu_day_of(static_cast<int32_t>(w.year()),
                                     static_cast<int32_t>(static_cast<unsigned>(w.month())),
                                     static_cast<int32_t>(static_cast<unsigned>(w.day())), code, &d),
                      TSURPHU_OK);
            tsurphu::observances(tsurphu::day_of(w, tsurphu::options_for(t)), list);
            std::vector<Expected> want;
            days_kept += list.empty() ? 0 : 1;
            // The cast holds the numbers of the library's enumeration to the C kind codes, unlike
            // kind_code(), which translates by name.
            for (const tsurphu::Observance& o : list)
                want.push_back({static_cast<int32_t>(o.kind), o.id, o.label, o.label_bo, o.lunar_day,
                                o.omitted ? 1 : 0, o.new_year, o.through});
            ASSERT_EQ(c_observances(d), want) << static_cast<int>(w.year()) << "-"
                                              << static_cast<unsigned>(w.month()) << "-"
                                              << static_cast<unsigned>(w.day());
        }
        // Guards against a hollow pass: if both sides gave empty lists throughout, every
        // comparison above would succeed. The bound is 24 * 6 = 144 days with at least one entry.
        EXPECT_GT(days_kept, 24 * 6);  // six practice days in each of some 25 months
    }
    tsurphu_day d = blank();
    ASSERT_EQ(tsurphu_day_of(2027, 2, 20, TSURPHU_TRADITION_TSURPHU, &d), TSURPHU_OK);
    // Room for one where the day has two, the great day and the full moon, so the call must fail
    // for space and still report 2.
    tsurphu_observance one;
    std::memset(&one, 0, sizeof one);
    one.size = sizeof one;
    size_t count = 0;
    EXPECT_EQ(tsurphu_day_observances(&d, TSURPHU_SCRIPT_LATIN, &one, 1, &count), TSURPHU_ERROR_SPACE);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(one.name, nullptr);  // nothing written
    // A null array with capacity 0 is a way to ask for the count alone; the code is still the one
    // for too little space.
    EXPECT_EQ(tsurphu_day_observances(&d, TSURPHU_SCRIPT_LATIN, nullptr, 0, &count), TSURPHU_ERROR_SPACE);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(tsurphu_day_observances(&d, 2, &one, 1, &count), TSURPHU_ERROR_ARGUMENT);
    EXPECT_EQ(tsurphu_day_observances(nullptr, TSURPHU_SCRIPT_LATIN, &one, 1, &count), TSURPHU_ERROR_ARGUMENT);
    EXPECT_EQ(tsurphu_day_observances(&d, TSURPHU_SCRIPT_LATIN, &one, 1, nullptr), TSURPHU_ERROR_ARGUMENT);
    tsurphu_observance two[2];
    // The array is large enough here, so the refusal can come only from the sizes, each one byte
    // short.
    two[0].size = two[1].size = sizeof one - 1;
    EXPECT_EQ(tsurphu_day_observances(&d, TSURPHU_SCRIPT_LATIN, two, 2, &count), TSURPHU_ERROR_ARGUMENT);
}

// Eight threads at once, from a common start (the first use of every name
// races): each walks years of its own in both traditions and meets errors
// of its own, and finds the library's days and its own messages.  Runs
// under ThreadSanitizer in preset `thread`.
TEST(CInterfaceThreads, EightThreadsAskAtOnce) {
    constexpr int thread_count = 8;
    // Every thread waits until all eight have arrived. The count must equal the number of threads
    // started, or they would wait for ever.
    std::latch start(thread_count);
    // One slot for each thread, so no two write to the same element and no lock is needed. The
    // elements are int because vector<bool> packs its elements, and neighbouring slots could then
    // race.
    std::vector<int> problems(thread_count, 0);
    std::vector<std::thread> threads;
    for (int k = 0; k < thread_count; ++k)
        threads.emplace_back([&, k] {
            // Nothing of the library is called before this point, so the computing of `want` is
            // part of the race as well.
            start.arrive_and_wait();
            const int32_t t = k % 2;
            tsurphu::Options o;
            o.tradition = t ? tsurphu::Tradition::phugpa : tsurphu::Tradition::tsurphu;
            // The years run from 1900 for thread 0 to 1991 for thread 7, and even and odd threads
            // take different traditions.
            const int y = 1900 + 13 * k;
            const auto want = tsurphu::days_between(sys_days{year{y} / 1 / 1}, sys_days{year{y} / 12 / 31}, o);
            // Carries the expected days and the tallies through the `user` pointer. `at` is the
            // position in `want` and also the number of callbacks so far.
            struct Walk {
                const std::vector<tsurphu::Day>* want;
                size_t at = 0;
                int bad = 0;
            } walk{&want};
            const int code = tsurphu_for_each_day(y, 1, 1, y, 12, 31, t, [](const tsurphu_day* d, void* user) {
                auto& w = *static_cast<Walk*>(user);
                const tsurphu::Day& x = (*w.want)[w.at++];
                tsurphu_names bo;
                std::memset(&bo, 0, sizeof bo);
                bo.size = sizeof bo;
                // The order matters: bo.lunar_day is read only once the call has succeeded, as it
                // is null until then.
                if (tsurphu_day_names(d, TSURPHU_SCRIPT_TIBETAN, &bo) != TSURPHU_OK ||
                    std::string_view(bo.lunar_day) !=
                        tsurphu::names(x, tsurphu::Script::tibetan).lunar_day)
                    ++w.bad;
                tsurphu_observance obs[TSURPHU_OBSERVANCES_MAX];
                for (auto& ob : obs) ob.size = sizeof ob;
                size_t n = 0;
                const std::vector<tsurphu::Observance> kept = tsurphu::observances(x);
                // By the last test n equals kept.size(), so n > 0 keeps both obs[n - 1] and
                // kept.back() off an empty list.
                if (tsurphu_day_observances(d, TSURPHU_SCRIPT_TIBETAN, obs, TSURPHU_OBSERVANCES_MAX,
                                            &n) != TSURPHU_OK ||
                    n != kept.size() ||
                    (n > 0 && std::string_view(obs[n - 1].name) != kept.back().label_bo))
                    ++w.bad;
                // The names are compared as text through string_view; comparing the C pointers
                // would compare addresses.
                if (d->julian_day != x.julian_day || d->lunar_day != x.lunar_day ||
                    std::string_view(d->year_name) != x.year_name ||
                    std::string_view(d->month_name) != x.month_name ||
                    std::string_view(d->day_animal) != x.day_animal ||
                    std::string_view(d->notes) != x.notes)
                    ++w.bad;
                return 0;
            }, &walk);
            // The count is checked too, since a walk that stopped early would have met no bad day.
            if (code != TSURPHU_OK || walk.at != want.size() || walk.bad) ++problems[k];
            tsurphu_day d = blank();
            // Each thread asks for a different year out of range: thread 3 must read "year 1703 is
            // outside". If the last message were shared between threads, it could find another
            // thread's year there.
            const std::string mine = "year " + std::to_string(1700 + k) + " is outside";
            if (tsurphu_new_year(1700 + k, t, &d) != TSURPHU_ERROR_RANGE ||
                std::string_view(tsurphu_last_error()).substr(0, mine.size()) != mine)
                ++problems[k];
        });
    // All joins come before the tallies are read; until then a thread may still be writing its
    // slot, and the threads hold references to locals of this test.
    for (auto& th : threads) th.join();
    // Compared as a whole, so a failure prints all the slots and the position of a nonzero one
    // tells which thread had trouble.
    EXPECT_EQ(problems, std::vector<int>(thread_count, 0));
}

}  // namespace
