// SPDX-License-Identifier: MIT
// Menu 2, the calendar writer: the reference runs byte for byte, the
// structure of every file over many years, the year dialogue and its range,
// end of input at the prompts, and a file that cannot be created.
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "e2e/calendar_lines.h"
#include "e2e/harness.h"

namespace {

namespace chr = std::chrono;
using e2e::Scan;

// Compared byte for byte. The program prints it at the start and again whenever a menu item
// returns, so the expected console texts below contain it twice.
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
        // Dropping the nine characters of "calendar-" leaves the year: "calendar-1873" gives
        // ts_1873.txt.
        const std::string file = "ts_" + name.substr(9) + ".txt";
        ASSERT_EQ(r.files.size(), 1u) << name;
        ASSERT_EQ(r.files.count(file), 1u) << name;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files whole.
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

// What days() needs to know of one entry. A doubled lunar day has two such blocks, and the time
// 60,0 marks the first of them.
struct DayBlock {
    chr::sys_days date;
    bool time_60 = false;  // the positions line shows the time 60,0
};

// Everything the checks carry from one file to the next.
struct Walk {
    // Empty until the first day block has been read, so a walk may begin at any year. After that
    // the files must be passed in year order without gaps, or the continuity checks fail.
    std::optional<chr::sys_days> last_date;  // civil day of the last day block
    // Carried over file ends as well: the count must rise by one with each heading, and the two
    // months of a doubled pair take one count each.
    std::optional<int> last_month_count;
    int files = 0, months = 0, doubled_months = 0, omitted = 0, doubled = 0;
    int uneven_month_starts = 0;  // first civil day of a month not the day after the last
    std::set<int> doubled_month_numbers;
};

// Checks one file by moving the cursor i_ forward through its lines, never back. run() alternates
// heading() and days() until month 12 is complete, and totals go into the caller's Walk so that
// several files can be checked as one sequence. An object is good for one run(), since the cursor
// and the walk are not reset.
class FileChecker {
  public:
    FileChecker(const std::string& text, int year, Walk& walk)
        : what_("ts_" + std::to_string(year) + ".txt"),
          lines_(e2e::crlf_lines(text, what_)),
          year_(year),
          walk_(walk) {}

    void run() {
        ++walk_.files;
        ASSERT_FALSE(lines_.empty()) << what_;
        Scan new_year(lines_[0]);
        new_year.lit("New Year: " + std::to_string(year_) + ", ");
        year_names(new_year);
        EXPECT_TRUE(new_year.done()) << what_ << ": " << lines_[0];
        i_ = 1;
        // The number moves on only after a month that is not intercalary. With month 4 doubled, "4
        // (Intercalary)" leaves it at 4, "4 (Delayed)" matches 4 again and raises it to 5.
        int expected_number = 1;
        bool pending_delayed = false;
        for (;;) {
            const Heading h = heading();
            // A fatal assertion leaves only the helper it stands in, so the state has to be asked
            // for here. Number 0 is how heading() reports a line it could not read; going on from
            // there would only produce follow-on failures.
            if (::testing::Test::HasFatalFailure() || h.number == 0) return;
            ++walk_.months;
            EXPECT_EQ(h.number, expected_number) << what_ << " line " << i_;
            // Set by the previous month: straight after an intercalary month must come its delayed
            // twin, with the same year names.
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
            // An intercalary month 12 does not end the file, because its delayed twin is still to
            // come.
            if (h.number == 12 && !h.intercalary) break;
        }
        // The cursor must have used up the file exactly, so additional text at the end is caught
        // too.
        EXPECT_EQ(i_, lines_.size()) << what_ << ": lines after month 12";
    }

  private:
    // A number of 0 means that the heading was unreadable, and run() then stops.
    struct Heading {
        int number = 0;
        bool intercalary = false, delayed = false;
        std::string names;
    };

    // Takes one line. Past the end it reports a failure and returns a static placeholder, so the
    // reference stays valid and callers need no check of their own. After the call i_ equals the
    // number of the line just read, counted from 1, which is why messages print i_ after reading
    // and i_ + 1 before it.
    const std::string& next() {
        static const std::string none = "<end of file>";
        if (i_ >= lines_.size()) {
            ADD_FAILURE() << what_ << ": file ends early";
            return none;
        }
        return lines_[i_++];
    }
    // Searching backwards from position 0 tests the start of the line only. It takes nothing and
    // is false at the end of the file, so it can be used to look ahead.
    bool at(const std::string& prefix) const {
        return i_ < lines_.size() && lines_[i_].rfind(prefix, 0) == 0;
    }
    void expect_blank() { EXPECT_EQ(next(), "") << what_ << " line " << i_; }

    static void year_names(Scan& s) {  // "Element-gender-Animal"
        s.one_of(e2e::five_element_names).lit("-").one_of({"male", "female"}).lit("-").name();
    }

    // Reads the whole block above the days: a blank, the heading, a blank, the count, three lines
    // of mean values of which only the labels are checked, and a blank. It leaves the cursor on
    // the entry of lunar day 1.
    Heading heading() {
        Heading h;
        expect_blank();
        const std::string line = next();
        Scan s(line);
        s.lit("Tibetan Lunar Month: ").num(h.number);
        // opt() leaves the scan intact when the word is absent, so an ordinary month passes both
        // attempts and goes on to the dash.
        h.intercalary = s.opt(" (Intercalary)");
        h.delayed = !h.intercalary && s.opt(" (Delayed)");
        s.lit(" - ");
        // If there is no dash, npos + 3 wraps round to 2. That value is never used, because the
        // scan has then failed and the function returns first.
        const size_t names_at = line.find(" - ") + 3;
        year_names(s);
        if (!s.done()) {
            ADD_FAILURE() << what_ << " line " << i_ << ": not a heading: " << line;
            h.number = 0;
            return h;
        }
        h.names = line.substr(names_at);
        expect_blank();
        const std::string count = next();
        int month_count = 0, index = 0;
        Scan c(count);
        c.lit("Month: ").num(month_count).lit(";").num(index);
        EXPECT_TRUE(c.done()) << what_ << ": " << count;
        if (walk_.last_month_count) {
            EXPECT_EQ(month_count, *walk_.last_month_count + 1);
        }
        walk_.last_month_count = month_count;
        // Index 0 or 1 marks both months of a doubled pair, and only them.
        EXPECT_EQ(index <= 1, h.intercalary || h.delayed) << what_ << ": " << count;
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
        // Nothing is taken or reported in this case, which lets days() ask for a second block of
        // the same day. A main line that starts correctly but cannot be read is different: it is
        // consumed and adds a failure.
        if (!at(std::to_string(d) + ": ")) return std::nullopt;
        const std::string main = next();
        const auto m = e2e::read_main_line(main);
        if (!m) {
            ADD_FAILURE() << what_ << " line " << i_ << ": " << main;
            return std::nullopt;
        }
        DayBlock b;
        b.date = m->date;
        EXPECT_EQ(m->weekday, e2e::weekday_of(b.date))
            << what_ << ": weekday does not match the date: " << main;
        // Within a month the civil days must run on without a gap, over omitted days and through
        // both halves of a doubled one. The first block of a month has the looser rule below, and
        // the first block of a walk has nothing to be compared with.
        if (walk_.last_date && !month_start_) {
            EXPECT_EQ(b.date, *walk_.last_date + chr::days{1})
                << what_ << ": civil days not consecutive at " << main;
        } else if (walk_.last_date) {
            // Lunar day 1 is placed against day 0 of its own month, which
            // can end a day before or after day 30 of the month before.
            const auto step = (b.date - *walk_.last_date).count();
            // Step 0 repeats the last civil day of the month before, and step 2 passes over one
            // civil day. Both are admitted but counted, so that the test over many years can limit
            // how often they occur.
            EXPECT_TRUE(step >= 0 && step <= 2) << what_ << ": " << main;
            if (step != 1) ++walk_.uneven_month_starts;
        }
        // Cleared by the first block, not by day 1: if day 1 is omitted, day 2 still gets the
        // looser rule, and if day 1 is doubled, its second block gets the strict one.
        month_start_ = false;
        walk_.last_date = b.date;

        // "  yoga, karana, Animal, trigram n"
        const std::string names = next();
        Scan n(names);
        n.lit("  ").words_until(", ").lit(", ").words_until(", ").lit(", ").name().lit(", ");
        n.words_until(" ").lit(" ").one_of({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        EXPECT_TRUE(n.done()) << what_ << ": " << names;

        // "  w;h,m" and three positions "a;b,c"
        const std::string pos = next();
        int weekday = -1, time1 = -1, time2 = -1;
        Scan p(pos);
        p.lit("  ").num(weekday).lit(";").num(time1).lit(",").num(time2);
        for (int k = 0; k < 3; ++k) p.lit(" ").num().lit(";").num().lit(",").num();
        EXPECT_TRUE(p.done() && weekday >= 0 && weekday <= 6) << what_ << ": " << pos;
        // A time of exactly 60,0 says that the lunar day fills this civil day to its end. days()
        // expects it on the first block of a doubled day and nowhere else.
        b.time_60 = time1 == 60 && time2 == 0;

        // "  Solar: Element-Animal. Mansion"
        const std::string solar = next();
        Scan so(solar);
        so.lit("  Solar: ").one_of(e2e::five_element_names).lit("-").name().lit(". ").name();
        EXPECT_TRUE(so.done()) << what_ << ": " << solar;
        return b;
    }

    // Goes through lunar days 1 to 30, each with either one omitted line or one or two blocks,
    // then an optional note, an optional festival, and the planets after days 15 and 30. The order
    // of the checks is the order of the lines, so moving one breaks the cursor for the rest.
    void days(const Heading& h) {
        month_start_ = true;
        for (int d = 1; d <= 30; ++d) {
            if (at(std::to_string(d) + ". Omitted: ")) {
                ++walk_.omitted;
                const std::string line = next();
                Scan o(line);
                o.lit(std::to_string(d) + ". Omitted: ").name().lit(" ").words_until(" ").lit(" ");
                o.one_of({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
                EXPECT_TRUE(o.done()) << what_ << ": " << line;
            } else {
                const auto first = block(d);
                // On failure this leaves days() only, and run() then stops. The index in the
                // message is held to the last line because the cursor may stand past the end;
                // run() has already made sure that there is at least one line.
                ASSERT_TRUE(first.has_value())
                    << what_ << " line " << i_ + 1 << ": no entry for " << d << ": "
                    << lines_[std::min(i_, lines_.size() - 1)];
                // Gives nothing when the next line does not start with the same number, and the
                // day is then a single one.
                const auto second = block(d);
                if (second) {
                    ++walk_.doubled;
                    EXPECT_TRUE(first->time_60) << what_ << ": doubled day " << d;
                    EXPECT_FALSE(second->time_60) << what_ << ": doubled day " << d;
                } else {
                    EXPECT_FALSE(first->time_60) << what_ << ": day " << d;
                }
                // Four spaces mark a note, while a festival line has two before its text, so the
                // two cannot be confused. The note comes first.
                if (at("    ")) {
                    EXPECT_GT(next().size(), 4u);  // note line
                }
                // Reached only for a day that has a block, so a festival on an omitted day is not
                // expected at all. In a doubled month 4, day 15 has its festival under the
                // intercalary heading and not under the delayed one. On a doubled day the line
                // follows the second block.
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
                // The next line must open the following day: after day 7 it starts with "8: " or
                // "8. Omitted: ". A surplus line is reported here, next to the day it follows.
                expect_blank();
            } else if (d < 30) {
                EXPECT_TRUE(at(std::to_string(d + 1) + ": ") ||
                            at(std::to_string(d + 1) + ". Omitted: "))
                    << what_ << " line " << i_ + 1 << " after day " << d << ": "
                    << lines_[std::min(i_, lines_.size() - 1)];
            }
        }
    }

    // Must stay declared before lines_: members are initialised in order of declaration, and the
    // constructor passes what_ to crlf_lines.
    std::string what_;
    std::vector<std::string> lines_;
    int year_;
    Walk& walk_;
    // Index of the next line to be read.
    size_t i_ = 0;
    bool month_start_ = false;
    // Year names of the latest intercalary month, kept for comparison with its delayed twin.
    std::string intercalary_names_;
};

// Sixty files from the first range and one from the second make the 61 expected below.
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
    // Year 9999 does not follow 1912, so it needs a walk of its own; in the shared one the civil
    // day and the month count would fail to continue.
    Walk last;
    FileChecker(r.files.at("ts_9999.txt"), 9999, last).run();
    // The span holds every kind of month and day: about one doubled month
    // in 33, omitted and doubled lunar days in most months.
    EXPECT_GE(walk.doubled_months, 20);
    EXPECT_GE(walk.doubled_month_numbers.size(), 8u);
    EXPECT_GT(walk.omitted, 500);
    EXPECT_GT(walk.doubled, 400);
    EXPECT_LT(walk.uneven_month_starts, walk.months / 4);
    // Sixty years of twelve months are 720, and each doubled month adds one more heading.
    EXPECT_EQ(walk.months, 60 * 12 + walk.doubled_months);
    // Every heading went to the console too, in file order.
    size_t headings = 0;
    for (size_t p = r.out.find("Tibetan Lunar Month: "); p != std::string::npos;
         p = r.out.find("Tibetan Lunar Month: ", p + 1))
        ++headings;
    EXPECT_EQ(headings, static_cast<size_t>(walk.months + last.months));
}

// Holds the stored files to the same rules as the generated ones, so a wrong fixture or a checker
// that is too strict shows up here. The two years are not adjacent, hence two walks.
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

// A finish year that is equal, lower, negative or unreadable gives the file of the starting year
// alone.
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

// The range is checked for both years before any file is opened: with 1990 and 10000 the start is
// valid, yet the ts_1990.txt already in the folder keeps its text.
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

// The input ends at the first or at the second prompt. Blank lines are passed over without
// repeating the prompt, and the run still ends normally, with the menu shown once more.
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

// A folder with the name of the second file makes opening it fail. The "k" in the input is the key
// that the error message waits for; without it the 9 would be taken instead of reaching the menu.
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
    // The last menu in the output is the one printed after the calendar is done, and the error
    // message belongs directly before it.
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
    // The old text is nothing but x, so any part of it that survived the rewrite would make the
    // comparison fail.
    e2e::write_file(dir / "ts_2013.txt", std::string(200000, 'x'));
    const auto r = e2e::run_in(dir, e2e::fixture("calendar-2013.in"));
    ASSERT_EQ(r.files.size(), 1u);
    EXPECT_TRUE(r.files.at("ts_2013.txt") == e2e::fixture("calendar-2013/ts_2013.txt"));
}

}  // namespace
