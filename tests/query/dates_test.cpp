// SPDX-License-Identifier: MIT
// The command line's dates and numbers: what is taken, and the reason
// given for what is refused.
#include <gtest/gtest.h>

#include <string>

#include "query/dates.h"
#include "query/errors.h"

namespace {

using namespace std::chrono;

// The reason of the usage_error `parse` throws, or "" when it throws none.
// before + text + after, built by appending (GCC 12 warns falsely about
// "..." + std::string).
std::string with(const char* before, const char* text, const char* after) {
    // The three arguments must be non-null C strings. An empty `text` is fine and leaves `before`
    // and `after` side by side, as in "month '' is not a number".
    std::string s(before);
    s.append(text).append(after);
    return s;
}

// Runs `parse` and drops its result, so only the refusal counts. Input that is accepted gives "",
// which equals none of the expected reasons, so a wrongly taken text fails the comparison. An
// exception of another type is not caught here and fails the test itself.
template <class Parse>
std::string reason_of(Parse parse) {
    try {
        parse();
    } catch (const query::usage_error& e) {
        // The message is copied into the returned string before the exception object goes away.
        return e.what();
    }
    return "";
}

TEST(CliDates, DatesTaken) {
    struct Case {
        const char* text;
        year_month_day date;
    };
    // Five digits are taken for the year 10000, and year 0 passes although refused years are told
    // the range starts at 1853: the lower end is not checked at this step.
    const Case cases[] = {
        {"2026-02-18", 2026y / February / 18d},
        {"1853-01-01", 1853y / January / 1d},
        {"2024-02-29", 2024y / February / 29d},  // leap year
        {"2000-02-29", 2000y / February / 29d},  // divisible by 400
        {"10000-03-08", year{10000} / March / 8d},
        {"0000-01-01", year{0} / January / 1d},  // a date; the range is the library's question
    };
    for (const Case& c : cases) EXPECT_EQ(query::parse_date(c.text), c.date) << c.text;
}

TEST(CliDates, DatesRefusedWithTheirReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The rows fix which reason wins. Form comes first: 100000 has six digits and 02026 a leading
    // zero, so both are refused for their form, while 99999 is well formed and refused for its
    // range. Day 0 gets the same reason as a day past the month's end. 67562 is 65536 + 2026, so a
    // year cut to 16 bits would pass as 2026.
    const Case cases[] = {
        {"2026-02-30", "'2026-02-30' is not a date: February 2026 has 28 days"},
        {"1900-02-29", "'1900-02-29' is not a date: February 1900 has 28 days"},
        {"2026-04-31", "'2026-04-31' is not a date: April 2026 has 30 days"},
        {"2026-02-00", "'2026-02-00' is not a date: February 2026 has 28 days"},
        {"2026-13-01", "'2026-13-01' is not a date: there is no month 13"},
        {"2026-00-10", "'2026-00-10' is not a date: there is no month 0"},
        {"2026-2-18", "'2026-2-18' is not a date of the form YYYY-MM-DD"},
        {"2026-02-1", "'2026-02-1' is not a date of the form YYYY-MM-DD"},
        {"26-02-18", "'26-02-18' is not a date of the form YYYY-MM-DD"},
        {"02026-02-18", "'02026-02-18' is not a date of the form YYYY-MM-DD"},
        {"100000-01-01", "'100000-01-01' is not a date of the form YYYY-MM-DD"},
        // Past the calendar's last year, and past what a year of the
        // calendar types holds: refused as typed, never wrapped round.
        {"10001-01-01", "year 10001 of '10001-01-01' is outside the calendar's range, western years 1853 to 10000"},
        {"32768-01-01", "year 32768 of '32768-01-01' is outside the calendar's range, western years 1853 to 10000"},
        {"67562-02-18", "year 67562 of '67562-02-18' is outside the calendar's range, western years 1853 to 10000"},
        {"99999-12-31", "year 99999 of '99999-12-31' is outside the calendar's range, western years 1853 to 10000"},
        {"2026/02/18", "'2026/02/18' is not a date of the form YYYY-MM-DD"},
        {"2026-02-18x", "'2026-02-18x' is not a date of the form YYYY-MM-DD"},
        {" 2026-02-18", "' 2026-02-18' is not a date of the form YYYY-MM-DD"},
        {"-2026-02-18", "'-2026-02-18' is not a date of the form YYYY-MM-DD"},
        {"2026-+2-18", "'2026-+2-18' is not a date of the form YYYY-MM-DD"},
        {"", "'' is not a date of the form YYYY-MM-DD"},
        {"today", "'today' is not a date of the form YYYY-MM-DD"},
    };
    // The whole message is compared by content, so any change to the wording in the parser must be
    // made in these rows too.
    for (const Case& c : cases)
        EXPECT_EQ(reason_of([&] { query::parse_date(c.text); }), c.reason) << c.text;
}

TEST(CliDates, Months) {
    EXPECT_EQ(query::parse_year_month("2026-02"), 2026y / February);
    EXPECT_EQ(query::parse_year_month("10000-03"), year{10000} / March);
    // 65538 is 65536 + 2, which 16 bits would turn into the year 2.
    EXPECT_EQ(reason_of([] { query::parse_year_month("65538-02"); }),
              "year 65538 of '65538-02' is outside the calendar's range, western years 1853 to 10000");
    EXPECT_EQ(reason_of([] { query::parse_year_month("2026-13"); }),
              "'2026-13' is not a date: there is no month 13");
    // A full date is refused here as well, as are a one-digit month and a three-digit year.
    for (const char* bad : {"2026-2", "2026-02-01", "2026", "202-02", "2026-0x"})
        EXPECT_EQ(reason_of([&] { query::parse_year_month(bad); }),
                  with("'", bad, "' is not a month of the form YYYY-MM"))
            << bad;
}

// Both limits are inclusive. 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a valid
// month 5.
TEST(CliDates, Numbers) {
    EXPECT_EQ(query::parse_number("7", "month", 1, 12), 7);
    // A leading zero does not mean octal: "012" is 12, not 10.
    EXPECT_EQ(query::parse_number("012", "month", 1, 12), 12);
    EXPECT_EQ(reason_of([] { query::parse_number("13", "month", 1, 12); }),
              "month 13 is outside 1 to 12");
    EXPECT_EQ(reason_of([] { query::parse_number("0", "lunar day", 1, 30); }),
              "lunar day 0 is outside 1 to 30");
    // Far beyond 32 bits: refused, not wrapped into the range.
    EXPECT_EQ(reason_of([] { query::parse_number("4294967301", "month", 1, 12); }),
              "month 4294967301 is outside 1 to 12");
    // A sign makes the text no number at all, so "-1" gets this reason and not the one about the
    // range.
    for (const char* bad : {"", "-1", "+1", "1.5", "x", "1 "})
        EXPECT_EQ(reason_of([&] { query::parse_number(bad, "month", 1, 12); }),
                  with("month '", bad, "' is not a number"))
            << bad;
}

TEST(CliDates, SourceDateEpoch) {
    // The second argument is the fallback, returned when the text is null or empty.
    EXPECT_EQ(query::epoch_seconds(nullptr, 1234), 1234);
    EXPECT_EQ(query::epoch_seconds("", 1234), 1234) << "an empty value counts as unset";
    // The fallback 1234 differs from each expected value, so a match shows that the text was read.
    // The first pair is spelled out because the list's element type is deduced from it.
    for (const auto& [text, seconds] : {std::pair<const char*, int64_t>{"0", 0},
                                        {"1700000000", 1700000000},
                                        {"253402300799", 253402300799}})
        EXPECT_EQ(query::epoch_seconds(text, 1234), seconds) << text;
    // 253402300800 is one second past the largest value taken, and the last text exceeds 64 bits;
    // both get the same message as malformed text.
    for (const char* bad : {" 1", "1 ", "+1", "-1", "1.5", "12a", "abc", "0x10", "253402300800",
                            "99999999999999999999999"})
        EXPECT_EQ(reason_of([&] { query::epoch_seconds(bad, 1234); }),
                  with("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970-01-01 "
                       "00:00:00 UTC, from 0 to 253402300799, not '",
                       bad, "'"))
            << bad;
}

TEST(CliDates, TibetanYears) {
    EXPECT_EQ(query::parse_tibetan_year("1853"), 1853);
    EXPECT_EQ(query::parse_tibetan_year("9999"), 9999);
    // 1852 and 10000 lie just outside the two ends taken above. Tibetan years stop at 9999, one
    // before the western limit of 10000.
    for (const char* out : {"1852", "10000", "0", "99999999999"})
        EXPECT_EQ(reason_of([&] { query::parse_tibetan_year(out); }),
                  with("year ", out, " is outside the calendar's range, Tibetan years 1853 to 9999"))
            << out;
    // Leading digits are not enough: "20x6" is refused whole, not read as year 20 and then found
    // out of range.
    EXPECT_EQ(reason_of([] { query::parse_tibetan_year("20x6"); }), "year '20x6' is not a number");
}

}  // namespace
