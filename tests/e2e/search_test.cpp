// SPDX-License-Identifier: MIT
// The search test (menu 4): one pass per month with its lines, the lunar
// day kept, doubled months, the end of a run at the end of the supported
// range, and rejected dates.
#include <string>
#include <vector>

#include "e2e/calendar_lines.h"
#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

using screens::zla;

struct Pass {
    int count, index, month, year;  // ZLA-DAG line
    int day, cor;                   // DATE line
    int ril_steps, ril_frac;
    int spyi_zhag, julian_day;
    std::string weekday;
    int west_day, west_month, west_year;
};

// Cuts the passes off the transcript from `from` on; stops at the first
// text that is no pass and returns where that is.
size_t read_passes(const std::string& out, size_t from, std::vector<Pass>& passes) {
    std::string_view rest(out);
    rest.remove_prefix(from);
    for (;;) {
        e2e::Scan s(rest);
        const auto position = [&s] {  // "%ld; %ld, %ld, %ld, %ld"
            s.num().lit("; ").num().lit(", ").num().lit(", ").num().lit(", ").num();
        };
        Pass p;
        int month = 0, year = 0;
        s.lit("\nThe ZLA-DAG is: ").num(p.count).lit(";").num(p.index).lit(", Month = ");
        s.num(p.month).lit(", Year = ").num(p.year).lit("\n");
        s.lit("DATE is: ").num(p.day).lit(" / ").num(month).lit(" / ").num(year);
        s.lit(",  Corrected Month = ").num(p.cor).lit("\n");
        s.lit("The gza-dru is: ");
        position();
        s.lit("\nThe nyi-dru is: ");
        position();
        s.lit("\nril cha = ").num(p.ril_steps).lit(", ").num(p.ril_frac).lit("\n");
        s.lit("The gza-bar is: ");
        position();
        s.lit("\nThe nyi-bar is: ");
        position();
        s.lit("\nThe gza-dag is: ");
        position();
        s.lit("\nThe nyi-dag is: ");
        position();
        s.lit(", ").num().lit(" - ").num().lit(".").num();  // place 5 and the degrees
        s.lit("\nSPYI ZHAG = ").num(p.spyi_zhag).lit(". Julian day = ").num(p.julian_day);
        s.lit(". Western date = ").one_of(e2e::weekdays_c, p.weekday).lit(", ").num(p.west_day);
        s.lit("/").num(p.west_month).lit("/").num(p.west_year).lit("\n");
        if (!s.ok() || month != p.month || year != p.year) break;
        passes.push_back(p);
        rest = s.rest();
    }
    return out.size() - rest.size();
}

// The months a run from month m of year y passes through, to the end of
// the year 9999: a doubled month gives its intercalary half first.
struct Month {
    int month, year, count, cor;
};
std::vector<Month> months_from(int m, int y) {
    std::vector<Month> v;
    for (; y <= 9999; m = 1, ++y)
        for (; m <= 12; ++m) {
            const auto z = zla(y, m);
            if (z.index <= 1) v.push_back({m, y, z.count - 1, -m});
            v.push_back({m, y, z.count, m});
        }
    return v;
}

// The anomaly at the start of month count n (n >= 54, so no negative
// residues): steps 2n - 27 plus the carries of the 126ths n - 54.
std::pair<int, int> anomaly(int n) {
    const int x = n - 54;
    return {(2 * n - 27 + x / 126) % 28, x % 126};
}

TEST(SearchTest, RunsToTheEndOfTheRangeOnePassPerMonth) {
    // Month 4 of 9998 is doubled; lunar day 15 stays on every pass.
    const auto r = screens::run_limited("4\n15 3 9998\n9\n");
    ASSERT_EQ(r.status, 0);
    const std::string head = screens::menu + screens::search_prompt + "\n";
    ASSERT_EQ(r.out.substr(0, head.size()), head);
    std::vector<Pass> passes;
    const size_t end = read_passes(r.out, head.size(), passes);
    EXPECT_EQ(r.out.substr(end, screens::menu.size()), screens::menu);
    EXPECT_TRUE(screens::ends_with_finish(r.out.substr(end + screens::menu.size())));

    const auto want = months_from(3, 9998);
    ASSERT_EQ(want.size(), 23u);
    ASSERT_EQ(passes.size(), want.size());
    const char* const weekdays[] = {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"};
    for (size_t i = 0; i < want.size(); ++i) {
        const auto& p = passes[i];
        const auto& w = want[i];
        SCOPED_TRACE("pass " + std::to_string(i));
        EXPECT_EQ(p.month, w.month);
        EXPECT_EQ(p.year, w.year);
        EXPECT_EQ(p.count, w.count);
        EXPECT_EQ(p.index, zla(w.year, w.month).index);
        EXPECT_EQ(p.cor, w.cor);
        EXPECT_EQ(p.day, 15);
        EXPECT_EQ(std::make_pair(p.ril_steps, p.ril_frac), anomaly(w.count));
        EXPECT_EQ(p.julian_day, p.spyi_zhag + 2397598);
        EXPECT_EQ(p.weekday, weekdays[(p.julian_day + 2) % 7]);
        EXPECT_TRUE(p.west_year == w.year || p.west_year == w.year + 1) << p.west_year;
        EXPECT_TRUE(p.west_month >= 1 && p.west_month <= 12 && p.west_day >= 1 && p.west_day <= 31);
        // The 15th of consecutive months lies 29 or 30 days apart.
        if (i > 0) {
            const int gap = p.spyi_zhag - passes[i - 1].spyi_zhag;
            EXPECT_TRUE(gap == 29 || gap == 30) << gap;
        }
    }
}

TEST(SearchTest, LastMonthGivesOnePassAndEndOfInputEndsTheProgram) {
    for (const std::string input : {"4\n1 12 9999\n9\n", "4\n1 12 9999"}) {
        const auto r = screens::run_limited(input);
        const std::string head = screens::menu + screens::search_prompt + "\n";
        ASSERT_EQ(r.out.substr(0, head.size()), head);
        std::vector<Pass> passes;
        const size_t end = read_passes(r.out, head.size(), passes);
        ASSERT_EQ(passes.size(), 1u) << input;
        EXPECT_EQ(passes[0].count, zla(9999, 12).count);
        EXPECT_EQ(r.out.substr(end, screens::menu.size()), screens::menu);
        EXPECT_TRUE(screens::ends_with_finish(r.out));
        EXPECT_EQ(r.status, 0);
    }
}

TEST(SearchTest, TheRunLeavesItsLastMonthStepInTheState) {
    // The run ends with month 1 of 10000 in the state; an explorer answer
    // that reads only a lunar day keeps that month and year, which lie
    // outside the range.
    const auto r = screens::run_limited("4\n1 12 9999\n3\n7\n9\n");
    const size_t p = r.out.rfind(screens::explorer_prompt);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(r.out.substr(p), screens::explorer_prompt + "\n" + screens::range_message +
                                   screens::menu + r.out.substr(r.out.rfind("Highest")));
}

TEST(SearchTest, DatesOutsideTheRangeAreRejected) {
    for (const char* date : {"1 2 1852", "1 1 10000", "1 14 2000", "100 1 2000", "-1 1 2000"}) {
        const auto r = e2e::run(std::string("4\n") + date + "\n9\n");
        EXPECT_EQ(r.out, screens::menu + screens::search_prompt + "\n" + screens::range_message +
                             screens::menu + screens::finish_0)
            << date;
        EXPECT_EQ(r.status, 0);
    }
}

}  // namespace
