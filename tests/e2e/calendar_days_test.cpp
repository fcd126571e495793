// SPDX-License-Identifier: MIT
// Every civil day of the calendar is named exactly once, in order, across
// all the calendar files of the supported range: an ordinary lunar day
// names one civil day, a doubled one two consecutive days, an omitted one
// none, and no two lunar days in a row are omitted.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "e2e/harness.h"

namespace {

using namespace std::chrono;

constexpr std::array<const char*, 12> month_names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int month_number(const std::string& name) {
    for (size_t i = 0; i < month_names.size(); ++i)
        if (name == month_names[i]) return static_cast<int>(i) + 1;
    return 0;
}

// Walks the entries of the files in order.
struct DayWalk {
    sys_days first_day{}, last_day{};  // the civil days named first and last
    bool started = false;
    int last_lunar_day = 0;
    bool last_omitted = false;
    long named = 0, doubled = 0, omitted = 0;

    // "12: Sun. snron. Fire-Earth; 12 Dec 2004" names a civil day; "30.
    // Omitted: ..." a lunar day without one.  Other lines start otherwise.
    void line(const std::string& text, const e2e::fs::path& path) {
        size_t i = 0;
        int d = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') d = d * 10 + (text[i++] - '0');
        if (i == 0 || i + 1 >= text.size()) return;
        if (text.compare(i, 10, ". Omitted:") == 0) {
            ASSERT_FALSE(last_omitted) << path << ": two lunar days omitted in a row: " << text;
            last_omitted = true;
            last_lunar_day = d;
            ++omitted;
            return;
        }
        if (text.compare(i, 2, ": ") != 0) return;
        const size_t semi = text.rfind("; ");
        ASSERT_NE(semi, std::string::npos) << path << ": " << text;
        int dd = 0, yy = 0;
        char mon[4] = {};
        ASSERT_EQ(std::sscanf(text.c_str() + semi + 2, "%d %3s %d", &dd, mon, &yy), 3)
            << path << ": " << text;
        const year_month_day ymd{year{yy}, month{static_cast<unsigned>(month_number(mon))},
                                 day{static_cast<unsigned>(dd)}};
        ASSERT_TRUE(ymd.ok()) << path << ": " << text;
        const sys_days named_day{ymd};
        if (started) {
            ASSERT_EQ(named_day, last_day + days{1}) << path << ": " << text;
            if (d == last_lunar_day && !last_omitted) ++doubled;
        } else {
            first_day = named_day;
        }
        started = true;
        last_day = named_day;
        last_lunar_day = d;
        last_omitted = false;
        ++named;
    }

    void file(const e2e::fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::string text;
        while (std::getline(in, text)) {
            line(text, path);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
};

TEST(CalendarDays, EveryCivilDayOfTheRangeIsNamedOnceInOrder) {
    const e2e::fs::path dir = e2e::fresh_dir();
    const std::string cmd = "cd '" + dir.string() +
                            "' && printf '2\\n1853\\n9999\\n9\\n' | '" TSURPHU_BIN "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    DayWalk walk;
    for (int y = 1853; y <= 9999; ++y) {
        const e2e::fs::path path = dir / ("ts_" + std::to_string(y) + ".txt");
        walk.file(path);
        if (HasFatalFailure()) return;
        e2e::fs::remove(path);
    }
    EXPECT_GT(walk.omitted, 40000);
    EXPECT_GT(walk.doubled, 40000);
    EXPECT_EQ(walk.named, (walk.last_day - walk.first_day).count() + 1);
    // Tibetan year 1853 begins in February 1853; year 9999 ends in the
    // western year 10000.
    EXPECT_EQ(year_month_day{walk.first_day}.year(), year{1853});
    EXPECT_EQ(year_month_day{walk.last_day}.year(), year{10000});
}

// The two places where the month's own lunar day 0 made both day 30 and
// day 1 look omitted, and the civil day between them went unnamed.
TEST(CalendarDays, TheDayBetweenTwoMonthsKeepsItsName) {
    const e2e::fs::path dir = e2e::fresh_dir();
    const std::string cmd = "cd '" + dir.string() +
                            "' && printf '2\\n1864\\n1864\\n2\\n2004\\n2004\\n9\\n' | '" TSURPHU_BIN
                            "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string y1864 = e2e::read_file(dir / "ts_1864.txt");
    const std::string y2004 = e2e::read_file(dir / "ts_2004.txt");
    EXPECT_NE(y1864.find("\r\n1: Fri. "), std::string::npos);
    EXPECT_NE(y1864.find("; 6 May 1864\r\n"), std::string::npos);
    EXPECT_NE(y2004.find("\r\n1: Sun. snron. Fire-Earth; 12 Dec 2004\r\n"), std::string::npos);
    EXPECT_EQ(y2004.find("\r\n30. Omitted: Monkey li 6\r\n1. Omitted"), std::string::npos);
}

}  // namespace

namespace {

// The New Year list takes the lunar day before day 1 the same way: where
// day 1 was seen as omitted only against the month's own lunar day 0, it
// now keeps its own civil day.
TEST(CalendarDays, TheNewYearListTakesTheLastDayOfTheMonthBefore) {
    const e2e::Run r = e2e::run("5\n1910\n1925\n9\n");
    ASSERT_EQ(r.status, 0);
    const std::string& list = r.files.at("years.dat");
    EXPECT_NE(list.find("Iron-Dog Year: Thu, 10 Feb 1910.\r\n"), std::string::npos);
    EXPECT_NE(list.find("Wood-Mouse Year: Tue, 5 Feb 1924.\r\n"), std::string::npos);
}

}  // namespace
