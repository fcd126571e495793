// SPDX-License-Identifier: MIT
// The lunar-day explorer (menu 3): the reference run, the steps by day,
// month and year through doubled months and across years, the supported
// range, and report.dat.
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

using screens::displays;
using screens::line_of;
using screens::zla;

// One display as its two month lines show it.
struct Shown {
    int count, index;  // ZLA-DAG
    int day, month, year;
    int cor;  // corrected month
};

std::string zla_line(const Shown& s) {
    return "The ZLA-DAG is: " + std::to_string(s.count) + ";" + std::to_string(s.index) +
           ", Month = " + std::to_string(s.month) + ", Year = " + std::to_string(s.year);
}

std::string date_line(const Shown& s) {
    int n = s.cor < 0 ? -s.cor : s.cor;
    if (n == 0) n = 12;  // month 0 carries the name of month 12
    if (n == 13) n = 1;
    return "DATE is: " + std::to_string(s.day) + " / " + std::to_string(s.month) + " / " +
           std::to_string(s.year) + ",  Corrected Month = " + std::to_string(s.cor) + ", " +
           screens::month_name[n];
}

// An ordinary month, and the two halves of a doubled one.
Shown plain(int d, int m, int y) {
    const auto z = zla(y, m);
    return {z.count, z.index, d, m, y, m == 0 ? 12 : m};  // month 0 is corrected to 12
}
Shown intercalary(int d, int m, int y) {
    const auto z = zla(y, m);
    return {z.count - 1, z.index, d, m, y, -m};
}
Shown regular(int d, int m, int y) {
    const auto z = zla(y, m);
    return {z.count, z.index, d, m, y, m};
}

std::vector<std::string> month_lines(const std::vector<std::string>& shown) {
    std::vector<std::string> v;
    for (const auto& d : shown)
        v.push_back(line_of(d, "The ZLA-DAG is: ") + " | " + line_of(d, "DATE is: "));
    return v;
}
std::vector<std::string> month_lines(const std::vector<Shown>& want) {
    std::vector<std::string> v;
    for (const auto& s : want) v.push_back(zla_line(s) + " | " + date_line(s));
    return v;
}

// The displays of the reference run: 1/1/2013 (twice: before and after R),
// then 2/1 and 3/1 of 2013.
std::vector<std::string> reference_displays() {
    return displays(e2e::fixture("explorer-2013.out"));
}

TEST(Explorer, ReferenceRunAndReport) {
    const auto r = e2e::run(e2e::fixture("explorer-2013.in"));
    EXPECT_EQ(r.out, e2e::fixture("explorer-2013.out"));
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.files.count("report.dat"), 1u);
    EXPECT_EQ(r.files.at("report.dat"), e2e::fixture("explorer-2013/report.dat"));
    EXPECT_EQ(r.files.size(), 1u);
}

TEST(Explorer, ReferenceTranscriptHasTheFramingOfEveryScreen) {
    const auto ref = reference_displays();
    ASSERT_EQ(ref.size(), 4u);
    const std::string out = e2e::fixture("explorer-2013.out");
    const std::string framed = screens::menu + screens::explorer_session(ref) + screens::menu;
    EXPECT_EQ(out.substr(0, framed.size()), framed);
}

// Keys pressed after a typed date, and the month lines every display shows.
struct StepCase {
    const char* date;
    std::string keys;
    std::vector<Shown> want;
};

std::string repeat(char c, int n) {
    return std::string(static_cast<size_t>(n), c);
}

std::vector<StepCase> step_cases() {
    std::vector<StepCase> v = {
        // T across day 30 into the next month and across month 12 into the next year.
        {"30 1 2013", "t", {plain(30, 1, 2013), plain(1, 2, 2013)}},
        {"30 12 2012", "t", {plain(30, 12, 2012), plain(1, 1, 2013)}},
        // Only day 31 wraps: a typed day above 30 counts on.
        {"31 1 2013", "t", {plain(31, 1, 2013), plain(32, 1, 2013)}},
        // P to day 0 (the start of the month), then into the previous month and year.
        {"1 1 2013", "pp", {plain(1, 1, 2013), plain(0, 1, 2013), plain(29, 12, 2012)}},
        // M through the doubled month 5 of 1854: the intercalary half first.
        {"1 5 1854", "mm", {intercalary(1, 5, 1854), regular(1, 5, 1854), plain(1, 6, 1854)}},
        // T through it by lunar days.
        {"29 5 1854",
         "tt",
         {intercalary(29, 5, 1854), intercalary(30, 5, 1854), regular(1, 5, 1854)}},
        // A typed month 13 in a doubled month: the next step gives month 1 of the next year.
        {"1 13 1856", "mm", {intercalary(1, 13, 1856), regular(1, 1, 1857), plain(1, 2, 1857)}},
        // Y clears the pending half and computes the month afresh.
        {"1 5 1854", "y", {intercalary(1, 5, 1854), plain(1, 5, 1855)}},
        {"1 5 1853", "y", {plain(1, 5, 1853), intercalary(1, 5, 1854)}},
        // A key that is no command shows the intercalary month again.
        {"1 5 1854", "x", {intercalary(1, 5, 1854), intercalary(1, 5, 1854)}},
        // Typed month 0 is the month 12 of the year before; P from it goes to month 11.
        {"0 0 2013", "p", {plain(0, 0, 2013), plain(29, 11, 2012)}},
    };
    // P backwards through the doubled month 5 of 1854: from month 6 into the
    // regular half, then the intercalary half, then month 4.
    StepCase back{"1 6 1854", repeat('p', 62), {plain(1, 6, 1854), plain(0, 6, 1854)}};
    for (int d = 29; d >= 0; --d) back.want.push_back(regular(d, 5, 1854));
    for (int d = 29; d >= 0; --d) back.want.push_back(intercalary(d, 5, 1854));
    back.want.push_back(plain(29, 4, 1854));
    v.push_back(back);
    return v;
}

TEST(Explorer, StepsByDayMonthAndYear) {
    for (const auto& c : step_cases()) {
        const auto r = e2e::run(std::string("3\n") + c.date + "\n" + c.keys + "e\n9\n");
        EXPECT_EQ(month_lines(displays(r.out)), month_lines(c.want)) << c.date << " " << c.keys;
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Explorer, TAcrossTheYearGivesTheReferenceDisplay) {
    const auto r = e2e::run("3\n30 12 2012\nt\ne\n9\n");
    const auto d = displays(r.out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1], reference_displays()[0]);
}

// A lunar day reached by stepping shows exactly what the same date typed shows.
TEST(Explorer, SteppedDaysMatchTypedDates) {
    // Day 0 and the last day of the month before, reached with P.
    auto r = e2e::run("3\n1 1 2013\np\np\nn\n0 1 2013\nn\n29 12 2012\ne\n9\n");
    auto d = displays(r.out);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1], d[3]);
    EXPECT_EQ(d[2], d[4]);
    // Day 0 is the mean new moon: the mean values are those of the month's
    // start (month count 1989).
    EXPECT_EQ(line_of(d[1], "The gza-bar is: "), "The gza-bar is: 1; 30, 2, 1, 16");
    EXPECT_EQ(line_of(d[1], "The nyi-bar is: ").rfind("The nyi-bar is: 22; 3, 31, 0, 12, 0 - ", 0),
              0u);

    // The first day of the next month, reached with T and with M.
    r = e2e::run("3\n30 1 2013\nt\nn\n1 2 2013\nn\n1 1 2013\nm\ne\n9\n");
    d = displays(r.out);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1], d[2]);
    EXPECT_EQ(d[4], d[2]);

    // Both halves of the doubled month 5 of 1854, reached backwards with P
    // from month 6, forwards with M, and typed.
    r = e2e::run("3\n1 6 1854\n" + repeat('p', 61) + "n\n1 5 1854\nm\ne\n9\n");
    d = displays(r.out);
    ASSERT_EQ(d.size(), 64u);
    EXPECT_EQ(line_of(d[30], "DATE is: "), "DATE is: 1 / 5 / 1854,  Corrected Month = 5, snron");
    EXPECT_EQ(line_of(d[60], "DATE is: "), "DATE is: 1 / 5 / 1854,  Corrected Month = -5, snron");
    EXPECT_EQ(d[30], d[63]);  // regular half, by P and by M
    EXPECT_EQ(d[60], d[62]);  // intercalary half, by P and typed
}

TEST(Explorer, StepsThatWouldLeaveTheRangeChangeNothing) {
    const struct {
        const char* date;
        const char* key;
    } cases[] = {
        {"99 1 2000", "t"},                                         // lunar day 100
        {"30 12 9999", "t"},                                        // into the year 10000
        {"1 12 9999", "m"},  {"5 1 9999", "y"}, {"0 3 1852", "p"},  // before the epoch month
    };
    for (const auto& c : cases) {
        const auto r = e2e::run(std::string("3\n") + c.date + "\n" + c.key + "\ne\n9\n");
        const auto d = displays(r.out);
        ASSERT_EQ(d.size(), 2u) << c.date;
        EXPECT_EQ(d[0], d[1]) << c.date << " " << c.key;
    }
    // Not even the pending half of a doubled month is touched: month 4 of
    // 9998 is doubled, T from its intercalary day 99 is refused, and M then
    // still gives its regular half.
    const auto r = e2e::run("3\n99 4 9998\nt\nm\ne\n9\n");
    EXPECT_EQ(month_lines(displays(r.out)),
              month_lines(std::vector<Shown>{intercalary(99, 4, 9998), intercalary(99, 4, 9998),
                                             regular(99, 4, 9998)}));
}

TEST(Explorer, DatesOutsideTheRangeAreRejected) {
    for (const char* date : {"1 2 1852", "0 1 1852", "1 3 1851", "1 1 10000", "1 14 2000",
                             "1 -1 2000", "100 1 2000", "-1 1 2000", "1 1 -2147483648"}) {
        const auto r = e2e::run(std::string("3\n") + date + "\n9\n");
        EXPECT_EQ(r.out, screens::menu + screens::explorer_prompt + "\n" + screens::range_message +
                             screens::menu + screens::finish_0)
            << date;
        EXPECT_EQ(r.status, 0);
    }
    // The edges of the range are accepted.
    for (const char* date : {"0 3 1852", "99 13 9999", "0 0 9999"}) {
        const auto r = e2e::run(std::string("3\n") + date + "\ne\n9\n");
        EXPECT_EQ(displays(r.out).size(), 1u) << date;
    }
}

TEST(Explorer, ReportCopiesOneDisplayPerR) {
    const std::string one = e2e::fixture("explorer-2013/report.dat");
    const struct {
        const char* input;
        std::string report;
    } cases[] = {
        {"3\n1 1 2013\nr\nr\ne\n9\n", one + one},
        // report.dat stays open across explorer runs and is not emptied.
        {"3\n1 1 2013\nr\ne\n3\n1 1 2013\nt\ne\n3\n1 1 2013\nr\ne\n9\n", one + one},
        // Stepping after R reports nothing more.
        {"3\n1 1 2013\nr\nt\nm\ny\np\ne\n9\n", one},
    };
    for (const auto& c : cases) {
        const auto r = e2e::run(c.input);
        ASSERT_EQ(r.files.count("report.dat"), 1u) << c.input;
        EXPECT_EQ(r.files.at("report.dat"), c.report) << c.input;
    }
    // Without R there is no report.dat.
    EXPECT_TRUE(e2e::run("3\n1 1 2013\nt\ne\n9\n").files.empty());
}

TEST(Explorer, ReportThatCannotBeCreated) {
    const auto dir = e2e::fresh_dir();
    e2e::fs::create_directory(dir / "report.dat");  // in the way of the file
    const auto r = e2e::run_in(dir, "3\n1 1 2013\nr\nx\nr\nx\ne\n9\n");
    const auto ref = reference_displays();
    // Each R says so and waits for a key; the display that follows is the same.
    std::string want = screens::menu + screens::explorer_prompt + "\n";
    for (int i = 0; i < 3; ++i) {
        want += "\n\n\n" + ref[0] + screens::keys_line + "\n";
        if (i < 2) want += "Error opening target file!\n";
    }
    want += screens::menu;
    EXPECT_EQ(r.out.substr(0, want.size()), want);
    EXPECT_TRUE(screens::ends_with_finish(r.out));
    EXPECT_TRUE(e2e::fs::is_directory(dir / "report.dat"));
    EXPECT_EQ(r.status, 0);
}

TEST(Explorer, EndOfInputActsAsE) {
    const auto ref = reference_displays();
    const auto r = e2e::run("3\n1 1 2013\n");
    EXPECT_EQ(r.out, screens::menu + screens::explorer_session({ref[0]}) + screens::menu +
                         r.out.substr(r.out.rfind("Highest")));
    EXPECT_TRUE(screens::ends_with_finish(r.out));
    EXPECT_EQ(r.status, 0);
}

}  // namespace
