// SPDX-License-Identifier: MIT
// Menu 5, the New Year list: the reference run byte for byte, every line of
// the whole supported range, a doubled month 1, agreement with the calendar
// files, the year dialogue and its failures.
#include <optional>
#include <vector>

#include "e2e/calendar_lines.h"
#include "e2e/harness.h"

namespace {

namespace chr = std::chrono;

const std::string menu =
    "\n\n\n  KORVALD\n\nPELMARIND\n\n      Version 1.00\n\n"
    "Use numeric keys to select from the following:\n\n"
    "   1. Set epoch.\n   2. Print calendar.\n   3. Calendar cycle.\n"
    "   4. Run search test.\n   5. Calculate New Years.\n   9. Finish.\n";
const std::string prompts = "\n\n\nEnter the starting year: \nEnter the finish year: \n";
const std::string range_message = "Years must lie between 1853 and 9999.\n";

std::vector<std::string> crlf_lines(const std::string& text) {
    return e2e::crlf_lines(text, "years.dat");
}

struct YearLine {
    std::string element, animal;
    chr::sys_days date;
};

// "Element-Animal Year: Www, D Mon Y."
YearLine parse_year_line(const std::string& line) {
    YearLine y;
    std::string weekday, month;
    int day = 0, year = 0;
    e2e::Scan s(line);
    s.name(y.element).lit("-").name(y.animal).lit(" Year: ").one_of(e2e::weekdays_c, weekday);
    s.lit(", ").num(day).lit(" ").one_of(e2e::month_abbrevs, month).lit(" ").num(year).lit(".");
    const auto date = e2e::civil_day(day, month, year);
    if (!s.done() || !date) {
        ADD_FAILURE() << "not a New Year line: " << line;
        return y;
    }
    y.date = *date;
    EXPECT_EQ(weekday, e2e::weekday_of(y.date)) << "weekday does not match the date: " << line;
    return y;
}

TEST(Years, ReferenceRun) {
    const auto r = e2e::run(e2e::fixture("years-1990-2000.in"));
    EXPECT_EQ(r.out, e2e::fixture("years-1990-2000.out"));
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.files.size(), 1u);
    EXPECT_EQ(r.files.at("years.dat"), e2e::fixture("years-1990-2000/years.dat"));
    EXPECT_EQ(crlf_lines(r.files.at("years.dat")).size(), 10u);
}

TEST(Years, TheWholeRange) {
    const auto r = e2e::run("5\n1853\n9999\n9\n");
    const auto lines = crlf_lines(r.files.at("years.dat"));
    ASSERT_EQ(lines.size(), 9999u - 1853u);
    // Names by the ten-year element cycle and the twelve-year animal cycle.
    const std::vector<std::string> elements = {"Wood", "Fire", "Fire",  "Earth", "Earth",
                                               "Iron", "Iron", "Water", "Water", "Wood"};
    const std::vector<std::string> animals = {"Rabbit", "Dragon", "Snake", "Horse",
                                              "Sheep",  "Monkey", "Bird",  "Dog",
                                              "Pig",    "Mouse",  "Ox",    "Tiger"};
    std::optional<chr::sys_days> before;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int year = 1853 + static_cast<int>(k);
        const YearLine y = parse_year_line(lines[k]);
        ASSERT_FALSE(::testing::Test::HasFailure()) << year;
        EXPECT_EQ(y.element, elements[static_cast<size_t>((year - 5) % 10)]) << year;
        EXPECT_EQ(y.animal, animals[static_cast<size_t>((year - 7) % 12)]) << year;
        // Twelve or thirteen lunar months after the year before.
        if (before) {
            const auto days = (y.date - *before).count();
            EXPECT_TRUE(days >= 354 && days <= 385) << year << ": " << days;
        }
        before = y.date;
    }
    // One progress line per month visited, ending with the last month of 9998.
    EXPECT_NE(r.out.find("Month = 1, Year = 1853\n"), std::string::npos);
    EXPECT_NE(r.out.find("Month = 12, Year = 9998\n" + menu), std::string::npos);
}

TEST(Years, OneLineWhenTheFinishYearIsNotAboveTheStart) {
    const auto ten = e2e::run("5\n1990\n2000\n9\n");
    const auto lines = crlf_lines(ten.files.at("years.dat"));
    ASSERT_EQ(lines.size(), 10u);
    for (const std::string finish : {"1995", "1990", "0", "-7", "abc"}) {
        const auto r = e2e::run("5\n1995\n" + finish + "\n9\n");
        EXPECT_EQ(r.files.at("years.dat"), lines[5] + "\r\n") << finish;
    }
    // The last supported year can be listed on its own.
    const auto last = e2e::run("5\n9999\n9999\n9\n");
    const auto last_lines = crlf_lines(last.files.at("years.dat"));
    ASSERT_EQ(last_lines.size(), 1u);
    parse_year_line(last_lines[0]);
}

// Intercalation index of month 1 of a year: a doubled month when 0 or 1.
int month_one_index(int year) {
    const int count = (year - 1852) * 12 + 1 - 3;
    return (2 * count + 14) % 65;
}

TEST(Years, ADoubledFirstMonth) {
    int year = 0;
    for (int y = 1853; y < 2100 && year == 0; ++y)
        if (month_one_index(y) <= 1) year = y;
    ASSERT_EQ(year, 1857);
    const std::string y = std::to_string(year);
    const std::string next = std::to_string(year + 1);
    const auto r = e2e::run("5\n" + std::to_string(year - 1) + "\n" + std::to_string(year + 2) +
                            "\n2\n" + y + "\n" + y + "\n9\n");
    // The regular month 1 is visited as month 12; then the next year starts.
    EXPECT_NE(r.out.find("Month = 12, Year = " + std::to_string(year - 1) + "\nMonth = 1, Year = " +
                         y + "\nMonth = 12, Year = " + y + "\nMonth = 1, Year = " + next + "\n"),
              std::string::npos);
    const auto lines = crlf_lines(r.files.at("years.dat"));
    ASSERT_EQ(lines.size(), 3u);
    // The listed day is that of the intercalary month 1, which heads the
    // year's calendar file.
    const std::string cal = r.files.at("ts_" + y + ".txt");
    EXPECT_NE(cal.find("\r\nTibetan Lunar Month: 1 (Intercalary) - "), std::string::npos);
    EXPECT_LT(cal.find("(Intercalary)"), cal.find("Tibetan Lunar Month: 1 (Delayed)"));
    const size_t day1 = cal.find("\r\n1: ") + 2;
    const auto m = e2e::read_main_line(cal.substr(day1, cal.find("\r\n", day1) - day1));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(parse_year_line(lines[1]).date, m->date);
}

// The New Year day of a calendar file: the last civil day of lunar day 1 of
// its first month, or the first civil day of lunar day 2 when day 1 is
// omitted.
std::optional<chr::sys_days> new_year_of(const std::string& calendar) {
    const auto lines = crlf_lines(calendar);
    std::optional<chr::sys_days> day;
    bool omitted = false;
    for (const std::string& line : lines) {
        if (line.rfind("Tibetan Lunar Month", 0) == 0 && (day || omitted)) break;  // month 2
        if (line.rfind("1. Omitted", 0) == 0) omitted = true;
        const auto m = e2e::read_main_line(line);
        if (!m) continue;
        if (m->lunar_day == 1) {
            day = m->date;  // the last block of day 1 wins
        } else {
            if (omitted) day = m->date;
            break;
        }
    }
    return day;
}

TEST(Years, TheSameNewYearAsTheCalendarFiles) {
    const auto r = e2e::run("5\n1853\n1913\n2\n1853\n1912\n9\n");
    const auto lines = crlf_lines(r.files.at("years.dat"));
    ASSERT_EQ(lines.size(), 60u);
    for (int y = 1853; y <= 1912; ++y) {
        const std::string cal = r.files.at("ts_" + std::to_string(y) + ".txt");
        EXPECT_EQ(parse_year_line(lines[static_cast<size_t>(y - 1853)]).date, new_year_of(cal))
            << y;
    }
    // The span holds both shifts of the rule: a first lunar day with no
    // civil day of its own (1862) and one that spans two (1885).
    const std::string y1862 = r.files.at("ts_1862.txt");
    EXPECT_LT(y1862.find("\r\n1. Omitted"), y1862.find("\r\n2: "));
    const std::string y1885 = r.files.at("ts_1885.txt");
    EXPECT_LT(y1885.find("\r\n1: ", y1885.find("\r\n1: ") + 1), y1885.find("\r\n2: "));
}

TEST(Years, YearsOutsideTheRangeTouchNoFile) {
    for (const std::string years :
         {"1852\n1990", "10000\n10001", "1990\n10000", "-1\n5", "x\n2000"}) {
        const auto dir = e2e::fresh_dir();
        e2e::write_file(dir / "years.dat", "earlier");
        const auto r = e2e::run_in(dir, "5\n" + years + "\n9\n");
        EXPECT_EQ(r.out, menu + prompts + range_message + menu + "Highest figures used: 0\n")
            << years;
        ASSERT_EQ(r.files.size(), 1u);
        EXPECT_EQ(r.files.at("years.dat"), "earlier");
    }
}

TEST(Years, EndOfInputAtAPromptTouchesNoFile) {
    const std::string first = "\n\n\nEnter the starting year: ";
    for (const std::string input : {"5", "5\n", "5\n1990\n", "5\n1990\n\n"}) {
        const auto dir = e2e::fresh_dir();
        e2e::write_file(dir / "years.dat", "earlier");
        const auto r = e2e::run_in(dir, input);
        const std::string console = input.size() <= 2 ? first : first + "\nEnter the finish year: ";
        EXPECT_EQ(r.out, menu + console + menu + "Highest figures used: 0\n") << input;
        ASSERT_EQ(r.files.size(), 1u);
        EXPECT_EQ(r.files.at("years.dat"), "earlier");
    }
}

TEST(Years, AListThatCannotBeCreated) {
    const auto dir = e2e::fresh_dir();
    e2e::fs::create_directory(dir / "years.dat");
    const auto r = e2e::run_in(dir, "5\n1990\n2000\nk\n9\n");
    EXPECT_EQ(r.out,
              menu + prompts + "Error opening target file!\n" + menu + "Highest figures used: 0\n");
    EXPECT_TRUE(e2e::fs::is_directory(dir / "years.dat"));
}

TEST(Years, AnEarlierListIsReplaced) {
    const auto dir = e2e::fresh_dir();
    e2e::write_file(dir / "years.dat", std::string(100000, 'x'));
    const auto r = e2e::run_in(dir, e2e::fixture("years-1990-2000.in"));
    EXPECT_EQ(r.files.at("years.dat"), e2e::fixture("years-1990-2000/years.dat"));
}

}  // namespace
