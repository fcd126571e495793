// Menu 2, the calendar writer: the reference runs byte for byte, the
// structure of every file over many years, the year dialogue and its range,
// end of input at the prompts, and a file that cannot be created.
#include <chrono>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <vector>

#include "e2e/harness.h"

namespace {

namespace chr = std::chrono;

const std::string menu =
    "\n\n\n  KORVALD\n\nPELMARIND\n\n      Version 1.00\n\n"
    "Use numeric keys to select from the following:\n\n"
    "   1. Set epoch.\n   2. Print calendar.\n   3. Calendar cycle.\n"
    "   4. Run search test.\n   5. Calculate New Years.\n   9. Finish.\n";
const std::string title = "\n\n\n2. Tsurphu, byed grub, 1852.\n";
const std::string prompts = "Enter the starting year: \nEnter the finish year: \n";
const std::string range_message = "Years must lie between 1853 and 9999.\n";

TEST(Calendar, ReferenceRuns) {
    // 1873 has a doubled month 4; 2013 has omitted and doubled lunar days.
    for (const std::string name : {"calendar-1873", "calendar-2013"}) {
        const auto r = e2e::run(e2e::fixture(name + ".in"));
        EXPECT_EQ(r.out, e2e::fixture(name + ".out")) << name;
        EXPECT_EQ(r.status, 0);
        const std::string file = "ts_" + name.substr(9) + ".txt";
        ASSERT_EQ(r.files.size(), 1u) << name;
        ASSERT_EQ(r.files.count(file), 1u) << name;
        EXPECT_TRUE(r.files.at(file) == e2e::fixture(name + "/" + file))
            << name << ": " << file << " differs";
    }
}

// ---- structure of a calendar file -------------------------------------------

const std::map<std::pair<int, int>, std::string> festivals = {
    {{1, 1}, "From 1st to 15th, Demonstration of Miracles."},
    {{3, 15}, "Revelation of the Kalacakra Tantra."},
    {{4, 8}, "Birth of the Buddha."},
    {{4, 15}, "Enlightenment and Parinirvana of the Buddha."},
    {{6, 4}, "Turning of the Wheel of the Dharma."},
    {{6, 15}, "The Buddha's entry into the womb of his mother."},
    {{9, 22}, "Descent of the Buddha from the realm of the gods."},
};

const std::vector<std::string> month_abbrevs = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Weekday names by C encoding (0 = Sunday).
const std::vector<std::string> weekdays_c = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Splits at CR LF; any other CR or LF is a failure.
std::vector<std::string> crlf_lines(const std::string& text, const std::string& what) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << what << ": last line has no CR LF";
            break;
        }
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos)
            << what << ": stray CR or LF in \"" << line << "\"";
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

struct DayBlock {
    chr::sys_days date;
    bool time_60 = false;  // the positions line shows the time 60,0
};

// Everything the checks carry from one file to the next.
struct Walk {
    std::optional<chr::sys_days> last_date;  // civil day of the last day block
    std::optional<int> last_month_count;
    int files = 0, months = 0, doubled_months = 0, omitted = 0, doubled = 0;
    int uneven_month_starts = 0;  // first civil day of a month not the day after the last
    std::set<int> doubled_month_numbers;
};

class FileChecker {
  public:
    FileChecker(const std::string& text, int year, Walk& walk)
        : what_("ts_" + std::to_string(year) + ".txt"),
          lines_(crlf_lines(text, what_)),
          year_(year),
          walk_(walk) {}

    void run() {
        ++walk_.files;
        ASSERT_FALSE(lines_.empty()) << what_;
        const std::regex new_year("New Year: " + std::to_string(year_) +
                                  ", (Fire|Earth|Iron|Water|Wood)-(male|female)-[A-Z][a-z]+");
        EXPECT_TRUE(std::regex_match(lines_[0], new_year)) << what_ << ": " << lines_[0];
        i_ = 1;
        int expected_number = 1;
        bool pending_delayed = false;
        for (;;) {
            const Heading h = heading();
            if (::testing::Test::HasFatalFailure() || h.number == 0) return;
            ++walk_.months;
            EXPECT_EQ(h.number, expected_number) << what_ << " line " << i_;
            if (pending_delayed) {
                EXPECT_TRUE(h.delayed) << what_ << ": an intercalary month without its twin";
                EXPECT_EQ(h.names, intercalary_names_) << what_;
            }
            if (h.intercalary) {
                ++walk_.doubled_months;
                walk_.doubled_month_numbers.insert(h.number);
                intercalary_names_ = h.names;
            }
            pending_delayed = h.intercalary;
            days(h);
            if (::testing::Test::HasFatalFailure()) return;
            if (!h.intercalary) ++expected_number;
            if (h.number == 12 && !h.intercalary) break;
        }
        EXPECT_EQ(i_, lines_.size()) << what_ << ": lines after month 12";
    }

  private:
    struct Heading {
        int number = 0;
        bool intercalary = false, delayed = false;
        std::string names;
    };

    const std::string& next() {
        static const std::string none = "<end of file>";
        if (i_ >= lines_.size()) {
            ADD_FAILURE() << what_ << ": file ends early";
            return none;
        }
        return lines_[i_++];
    }
    bool at(const std::string& prefix) const {
        return i_ < lines_.size() && lines_[i_].rfind(prefix, 0) == 0;
    }
    void expect_blank() { EXPECT_EQ(next(), "") << what_ << " line " << i_; }

    Heading heading() {
        static const std::regex re(
            R"(Tibetan Lunar Month: (\d+)( \(Intercalary\)| \(Delayed\))? - ((Fire|Earth|Iron|Water|Wood)-(male|female)-[A-Z][a-z]+))");
        static const std::regex count_re(R"(Month: (\d+);(\d+))");
        Heading h;
        expect_blank();
        std::smatch m;
        const std::string line = next();
        if (!std::regex_match(line, m, re)) {
            ADD_FAILURE() << what_ << " line " << i_ << ": not a heading: " << line;
            return h;
        }
        h.number = std::stoi(m[1]);
        h.intercalary = m[2] == " (Intercalary)";
        h.delayed = m[2] == " (Delayed)";
        h.names = m[3];
        expect_blank();
        const std::string count = next();
        EXPECT_TRUE(std::regex_match(count, m, count_re)) << what_ << ": " << count;
        if (!m.empty()) {
            const int month_count = std::stoi(m[1]);
            const int index = std::stoi(m[2]);
            if (walk_.last_month_count) {
                EXPECT_EQ(month_count, *walk_.last_month_count + 1);
            }
            walk_.last_month_count = month_count;
            // Index 0 or 1 marks both months of a doubled pair, and only them.
            EXPECT_EQ(index <= 1, h.intercalary || h.delayed) << what_ << ": " << count;
        }
        EXPECT_TRUE(at("Anomaly: ")) << what_;
        next();
        EXPECT_TRUE(at("Mean Weekday: ")) << what_;
        next();
        EXPECT_TRUE(at("Mean Sun: ")) << what_;
        next();
        expect_blank();
        return h;
    }

    // One main line and its three lines; false if no block starts here.
    std::optional<DayBlock> block(int d) {
        static const std::regex main_re(
            R"((\d+): (Sat|Sun|Mon|Tue|Wed|Thu|Fri)\. [a-z' ]+\. (Earth|Water|Fire|Wind)-(Earth|Water|Fire|Wind); (\d+) ([A-Z][a-z][a-z]) (\d+))");
        static const std::regex names_re(R"(  [a-z' ]+, [a-z ]+, [A-Z][a-z]+, [a-z]+ [1-9])");
        static const std::regex pos_re(R"(  (\d);(\d+),(\d+) \d+;\d+,\d+ \d+;\d+,\d+ \d+;\d+,\d+)");
        static const std::regex solar_re(
            R"(  Solar: (Fire|Earth|Iron|Water|Wood)-[A-Z][a-z]+\. [A-Z][a-z]+)");
        if (!at(std::to_string(d) + ": ")) return std::nullopt;
        std::smatch m;
        const std::string main = next();
        if (!std::regex_match(main, m, main_re)) {
            ADD_FAILURE() << what_ << " line " << i_ << ": " << main;
            return std::nullopt;
        }
        const auto mon = std::find(month_abbrevs.begin(), month_abbrevs.end(), m[6].str());
        EXPECT_NE(mon, month_abbrevs.end()) << main;
        const chr::year_month_day ymd{
            chr::year{std::stoi(m[7])},
            chr::month{static_cast<unsigned>(mon - month_abbrevs.begin() + 1)},
            chr::day{static_cast<unsigned>(std::stoi(m[5]))}};
        EXPECT_TRUE(ymd.ok()) << what_ << ": " << main;
        DayBlock b;
        b.date = chr::sys_days{ymd};
        EXPECT_EQ(m[2].str(), weekdays_c[chr::weekday{b.date}.c_encoding()])
            << what_ << ": weekday does not match the date: " << main;
        if (walk_.last_date && !month_start_) {
            EXPECT_EQ(b.date, *walk_.last_date + chr::days{1})
                << what_ << ": civil days not consecutive at " << main;
        } else if (walk_.last_date) {
            // Lunar day 1 is placed against day 0 of its own month, which
            // can end a day before or after day 30 of the month before.
            const auto step = (b.date - *walk_.last_date).count();
            EXPECT_TRUE(step >= 0 && step <= 2) << what_ << ": " << main;
            if (step != 1) ++walk_.uneven_month_starts;
        }
        month_start_ = false;
        walk_.last_date = b.date;
        const std::string names = next();
        EXPECT_TRUE(std::regex_match(names, names_re)) << what_ << ": " << names;
        const std::string pos = next();
        EXPECT_TRUE(std::regex_match(pos, m, pos_re)) << what_ << ": " << pos;
        if (!m.empty()) b.time_60 = m[2] == "60" && m[3] == "0";
        const std::string solar = next();
        EXPECT_TRUE(std::regex_match(solar, solar_re)) << what_ << ": " << solar;
        return b;
    }

    void days(const Heading& h) {
        static const std::regex omitted_re(R"((\d+)\. Omitted: [A-Z][a-z]+ [a-z]+ [1-9])");
        month_start_ = true;
        for (int d = 1; d <= 30; ++d) {
            if (at(std::to_string(d) + ". Omitted: ")) {
                ++walk_.omitted;
                EXPECT_TRUE(std::regex_match(next(), omitted_re)) << what_;
            } else {
                const auto first = block(d);
                ASSERT_TRUE(first.has_value())
                    << what_ << " line " << i_ + 1 << ": no entry for " << d << ": "
                    << lines_[std::min(i_, lines_.size() - 1)];
                const auto second = block(d);
                if (second) {
                    ++walk_.doubled;
                    EXPECT_TRUE(first->time_60) << what_ << ": doubled day " << d;
                    EXPECT_FALSE(second->time_60) << what_ << ": doubled day " << d;
                } else {
                    EXPECT_FALSE(first->time_60) << what_ << ": day " << d;
                }
                if (at("    ")) {
                    EXPECT_GT(next().size(), 4u);  // note line
                }
                const auto f = festivals.find({h.number, d});
                if (f != festivals.end() && !h.delayed) {
                    EXPECT_EQ(next(), "  " + f->second) << what_ << " month " << h.number;
                }
            }
            // Nothing else belongs to the day: no note after an omitted day,
            // no festival in a delayed month.
            if (d == 15 || d == 30) {
                expect_blank();
                for (const char* planet : {"Mars", "Jupiter", "Saturn", "Mercury", "Venus"}) {
                    EXPECT_TRUE(at(std::string(planet) + ", dal: ")) << what_ << " line " << i_;
                    next();
                }
                EXPECT_TRUE(at("Rahu, gdong: ")) << what_ << " line " << i_;
                next();
                expect_blank();
            } else if (d < 30) {
                EXPECT_TRUE(at(std::to_string(d + 1) + ": ") ||
                            at(std::to_string(d + 1) + ". Omitted: "))
                    << what_ << " line " << i_ + 1 << " after day " << d << ": "
                    << lines_[std::min(i_, lines_.size() - 1)];
            }
        }
    }

    std::string what_;
    std::vector<std::string> lines_;
    int year_;
    Walk& walk_;
    size_t i_ = 0;
    bool month_start_ = false;
    std::string intercalary_names_;
};

TEST(Calendar, StructureOfManyYears) {
    // 1853..1912 in one run, then the last supported year on its own.
    const auto r = e2e::run("2\n1853\n1912\n2\n9999\n9999\n9\n");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.files.size(), 61u);
    Walk walk;
    for (int y = 1853; y <= 1912; ++y) {
        const std::string name = "ts_" + std::to_string(y) + ".txt";
        ASSERT_EQ(r.files.count(name), 1u) << name;
        FileChecker(r.files.at(name), y, walk).run();
    }
    Walk last;
    FileChecker(r.files.at("ts_9999.txt"), 9999, last).run();
    // The span holds every kind of month and day: about one doubled month
    // in 33, omitted and doubled lunar days in most months.
    EXPECT_GE(walk.doubled_months, 20);
    EXPECT_GE(walk.doubled_month_numbers.size(), 8u);
    EXPECT_GT(walk.omitted, 500);
    EXPECT_GT(walk.doubled, 400);
    EXPECT_LT(walk.uneven_month_starts, walk.months / 4);
    EXPECT_EQ(walk.months, 60 * 12 + walk.doubled_months);
    // Every heading went to the console too, in file order.
    size_t headings = 0;
    for (size_t p = r.out.find("Tibetan Lunar Month: "); p != std::string::npos;
         p = r.out.find("Tibetan Lunar Month: ", p + 1))
        ++headings;
    EXPECT_EQ(headings, static_cast<size_t>(walk.months + last.months));
}

TEST(Calendar, TheReferenceFilesHaveTheStructure) {
    Walk walk;
    FileChecker(e2e::fixture("calendar-1873/ts_1873.txt"), 1873, walk).run();
    EXPECT_EQ(walk.doubled_months, 1);
    EXPECT_EQ(walk.doubled_month_numbers, std::set<int>{4});
    Walk walk2013;
    FileChecker(e2e::fixture("calendar-2013/ts_2013.txt"), 2013, walk2013).run();
    EXPECT_EQ(walk2013.omitted, 14);
    EXPECT_GT(walk2013.doubled, 0);
}

TEST(Calendar, OneFileWhenTheFinishYearIsNotAboveTheStart) {
    for (const std::string finish : {"1990", "1989", "0", "-5", "not a year"}) {
        const auto r = e2e::run("2\n1990\n" + finish + "\n9\n");
        ASSERT_EQ(r.files.size(), 1u) << finish;
        EXPECT_EQ(r.files.count("ts_1990.txt"), 1u) << finish;
    }
    const auto r = e2e::run("2\n1990\n1992\n9\n");
    EXPECT_EQ(r.files.size(), 3u);
    for (const char* name : {"ts_1990.txt", "ts_1991.txt", "ts_1992.txt"})
        EXPECT_EQ(r.files.count(name), 1u) << name;
}

TEST(Calendar, YearsOutsideTheRangeTouchNoFile) {
    struct Case {
        const char* start;
        const char* finish;
    };
    const std::vector<Case> cases = {
        {"1852", "1860"}, {"10000", "10000"}, {"1990", "10000"}, {"-3", "5"},
        {"0", "0"},       {"x", "1990"},  // an unreadable start keeps tib_year, 0 here
    };
    for (const Case& c : cases) {
        const auto dir = e2e::fresh_dir();
        e2e::write_file(dir / "ts_1990.txt", "earlier");
        const auto r = e2e::run_in(dir, std::string("2\n") + c.start + "\n" + c.finish + "\n9\n");
        EXPECT_EQ(r.out,
                  menu + title + prompts + range_message + menu + "Highest figures used: 0\n")
            << c.start << " " << c.finish;
        ASSERT_EQ(r.files.size(), 1u) << c.start;
        EXPECT_EQ(r.files.at("ts_1990.txt"), "earlier");
    }
}

TEST(Calendar, EndOfInputAtAPromptWritesNothingMore) {
    const std::string first = "Enter the starting year: ";
    const std::string both = first + "\nEnter the finish year: ";
    struct Case {
        std::string input, console;
    };
    const std::vector<Case> cases = {
        {"2", title + first},        {"2\n", title + first}, {"2\n\n  \n", title + first},
        {"2\n1990", title + both},  // a last line without its line end is still a line
        {"2\n1990\n", title + both},
    };
    for (const Case& c : cases) {
        const auto r = e2e::run(c.input);
        EXPECT_EQ(r.out, menu + c.console + menu + "Highest figures used: 0\n") << c.input;
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.files.empty()) << c.input;
    }
}

TEST(Calendar, AFileThatCannotBeCreatedEndsTheRun) {
    const auto dir = e2e::fresh_dir();
    e2e::fs::create_directories(dir / "blocked" / "ts_1990.txt");  // in the way, for root too
    e2e::fs::create_directories(dir / "alone");
    const auto r = e2e::run_in(dir / "blocked", "2\n1989\n1991\nk\n9\n");
    // 1989 is written whole; 1990 fails after its key; 1991 is not tried.
    const auto alone = e2e::run_in(dir / "alone", "2\n1989\n1989\n9\n");
    // The same console output as the run of 1989 alone, with the message
    // (and its key) before the menu comes back.
    std::string want = alone.out;
    const size_t menu_again = want.rfind(menu);
    ASSERT_NE(menu_again, std::string::npos);
    want.insert(menu_again, "Error opening target file!\n");
    EXPECT_EQ(r.out, want);
    EXPECT_EQ(r.files.size(), 2u);  // ts_1989.txt and the folder
    EXPECT_TRUE(r.files.at("ts_1989.txt") == alone.files.at("ts_1989.txt"));
    EXPECT_TRUE(e2e::fs::is_directory(dir / "blocked" / "ts_1990.txt"));
    EXPECT_TRUE(e2e::fs::is_empty(dir / "blocked" / "ts_1990.txt"));
}

TEST(Calendar, AnEarlierFileIsReplacedWhole) {
    const auto dir = e2e::fresh_dir();
    e2e::write_file(dir / "ts_2013.txt", std::string(200000, 'x'));
    const auto r = e2e::run_in(dir, e2e::fixture("calendar-2013.in"));
    ASSERT_EQ(r.files.size(), 1u);
    EXPECT_TRUE(r.files.at("ts_2013.txt") == e2e::fixture("calendar-2013/ts_2013.txt"));
}

}  // namespace
