// The search test (menu 4): one pass per month with its lines, the lunar
// day kept, doubled months, the end of a run at the end of the supported
// range, and rejected dates.
#include <regex>
#include <string>
#include <vector>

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
    const std::string l5 = R"(\d+; \d+, \d+, \d+, \d+)";
    const std::regex pass(
        "\nThe ZLA-DAG is: (\\d+);(\\d+), Month = (\\d+), Year = (\\d+)\n"
        "DATE is: (\\d+) / \\3 / \\4,  Corrected Month = (-?\\d+)\n"
        "The gza-dru is: " +
        l5 + "\nThe nyi-dru is: " + l5 +
        "\n"
        "ril cha = (\\d+), (\\d+)\n"
        "The gza-bar is: " +
        l5 + "\nThe nyi-bar is: " + l5 + "\nThe gza-dag is: " + l5 +
        "\n"
        "The nyi-dag is: " +
        l5 +
        R"(, \d+ - \d+\.\d{6}
SPYI ZHAG = (\d+)\. Julian day = (\d+)\. Western date = (\w+), (\d+)/(\d+)/(\d+)
)");
    std::smatch m;
    auto it = out.cbegin() + static_cast<std::ptrdiff_t>(from);
    while (std::regex_search(it, out.cend(), m, pass, std::regex_constants::match_continuous)) {
        const auto n = [&](int i) { return std::stoi(m[i].str()); };
        passes.push_back({n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(10), m[11].str(),
                          n(12), n(13), n(14)});
        it = m[0].second;
    }
    return static_cast<size_t>(it - out.cbegin());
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
