// SPDX-License-Identifier: MIT
// Dates and months as people type them: the words and day counts from a
// given today, the D/M/Y and M/D/Y hints, months by number and name.
#include "query/day_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "query/errors.h"

namespace {

using namespace std::chrono;

// The last day of a year makes mistakes in the year visible: one day on is already 2027, while a
// date typed without a year must still come out in 2026.
constexpr year_month_day today = 2026y / December / 31d;

// Runs `parse` and returns the text of the usage_error it throws, or "" if it returns normally. An
// input wrongly accepted therefore fails against any non-empty reason. An exception of another
// type is not caught here and fails the test.
std::string reason_of(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const query::usage_error& e) {
        return e.what();
    }
    return "";
}

// The words match in any case, and a signed number counts days from `today`. For +60, January's 31
// and February's 28 days make 59, which is 28 February 2027, so one more gives 1 March.
TEST(DayWords, DaysFromToday) {
    const struct {
        const char* text;
        year_month_day date;
    } cases[] = {
        {"today", today},
        {"Today", today},
        {"tomorrow", 2027y / January / 1d},
        {"YESTERDAY", 2026y / December / 30d},
        {"+0", today},
        {"+1", 2027y / January / 1d},
        {"-365", 2025y / December / 31d},
        {"+60", 2027y / March / 1d},
        {"2026-02-18", 2026y / February / 18d},
    };
    // A refusal here throws out of the loop and ends the test at that row, so the later rows go
    // unchecked.
    for (const auto& c : cases) EXPECT_EQ(query::parse_day(c.text, today), c.date) << c.text;
}

TEST(DayWords, RefusedWithTheFormsMeant) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"18/02/2026",
         "'18/02/2026' is not a date of the form YYYY-MM-DD: did you mean 2026-02-18 "
         "(day/month/year)?"},
        {"2/18/2026",
         "'2/18/2026' is not a date of the form YYYY-MM-DD: did you mean 2026-02-18 "
         "(month/day/year)?"},
        {"03.02.2026",
         "'03.02.2026' is not a date of the form YYYY-MM-DD: did you mean 2026-02-03 "
         "(day/month/year) or 2026-03-02 (month/day/year)?"},
        {"5-5-2026",
         "'5-5-2026' is not a date of the form YYYY-MM-DD: did you mean 2026-05-05 "
         "(day/month/year)?"},
        {"31/31/2026", "'31/31/2026' is not a date of the form YYYY-MM-DD"},
        {"+", "days from today '' is not a number"},
        {"+1x", "days from today '1x' is not a number"},
        {"-+1", "days from today '+1' is not a number"},
        {"+99999999999", "days from today 99999999999 is outside 0 to 9999999"},
        {"now", "'now' is not a date of the form YYYY-MM-DD"},
        {"-9999999",
         "-9999999 days from today is outside the calendar's range, 9 Feb 1853 to 22 "
         "Sep 10000"},
        {"+2917000",
         "+2917000 days from today is outside the calendar's range, 9 Feb 1853 to 22 "
         "Sep 10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reason_of([&] { query::parse_day(c.text, today); }), c.reason) << c.text;
}

// The year 10000 row is the last day the calendar's range allows, written with a five-digit year.
TEST(DayWords, AsPeopleTypeThem) {
    // Today is 31 Dec 2026: a date without a year is of 2026.
    const struct {
        const char* text;
        year_month_day date;
    } cases[] = {
        {"2027-2-7", 2027y / February / 7d},     {"2027/02/07", 2027y / February / 7d},
        {"2027/2/7", 2027y / February / 7d},     {"20270207", 2027y / February / 7d},
        {"feb 7", 2026y / February / 7d},        {"7 feb", 2026y / February / 7d},
        {"feb 7 2027", 2027y / February / 7d},   {"7 Feb 2027", 2027y / February / 7d},
        {"February 7, 2027", 2027y / February / 7d}, {"febr 7 2027", 2027y / February / 7d},
        {"7 sept 2027", 2027y / September / 7d}, {"10000-9-22", year{10000} / September / 22d},
    };
    for (const auto& c : cases) EXPECT_EQ(query::parse_day(c.text, today), c.date) << c.text;
    // A date that was understood but does not exist is quoted in its full form, so "feb 30" shows
    // the year taken from `today`. One that fits no form is quoted as typed. "ja" is refused
    // although only January begins with it.
    const struct {
        const char* text;
        const char* reason;
    } refused[] = {
        {"tommorow", "'tommorow' is not a date (did you mean 'tomorrow'?)"},
        {"Yesterdy", "'Yesterdy' is not a date (did you mean 'yesterday'?)"},
        {"febuary", "'febuary' is not a date (did you mean 'february' and a day, as 'february 7'?)"},
        {"2027-2-30", "'2027-02-30' is not a date: February 2027 has 28 days"},
        {"20271301", "'2027-13-01' is not a date: there is no month 13"},
        {"feb 30", "'2026-02-30' is not a date: February 2026 has 28 days"},
        {"ja 7", "'ja 7' is not a date of the form YYYY-MM-DD"},
        {"2027-123-1", "'2027-123-1' is not a date of the form YYYY-MM-DD"},
        {"xyzzy", "'xyzzy' is not a date of the form YYYY-MM-DD"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(reason_of([&] { query::parse_day(c.text, today); }), c.reason) << c.text;
    // A month misspelt, and a year where a month was asked.
    EXPECT_EQ(reason_of([&] { query::parse_month("febuary", std::nullopt, today); }),
              "'febuary' is not a month (did you mean 'february'?)");
    EXPECT_EQ(reason_of([&] { query::parse_month("2027", std::nullopt, today); }),
              "'2027' is not a month (for the year, use 'tsurphu year 2027')");
}

// The year comes from the text itself, else from the separate argument, else from `today`.
TEST(DayWords, Months) {
    const struct {
        const char* text;
        const char* year;  // nullptr: none given
        year_month month;
    } cases[] = {
        {"2027-03", nullptr, 2027y / March},    {"2", nullptr, 2026y / February},
        {"12", "2030", 2030y / December},       {"feb", nullptr, 2026y / February},
        {"February", "2027", 2027y / February}, {"SEP", "1900", 1900y / September},
        {"may", nullptr, 2026y / May},          {"febr", "2027", 2027y / February},
        {"Sept", nullptr, 2026y / September},
    };
    // A null `year` has to become nullopt first, since a string_view must not be built from a null
    // pointer.
    for (const auto& c : cases)
        EXPECT_EQ(
            query::parse_month(
                c.text, c.year ? std::optional<std::string_view>(c.year) : std::nullopt, today),
            c.month)
            << c.text;
    // Only the refusal is checked, not its wording. "febx" begins like a month but is no beginning
    // of "february".
    for (const char* bad : {"13", "0", "febx", "ja", "2026-13", ""})
        EXPECT_NE(reason_of([&] { query::parse_month(bad, std::nullopt, today); }), "") << bad;
    EXPECT_EQ(reason_of([&] { query::parse_month("feb", "20000", today); }),
              "western year 20000 is outside 1853 to 10000");
    // A year in the text and a separate one are refused together, even when they agree.
    EXPECT_NE(reason_of([&] { query::parse_month("2027-02", "2027", today); }), "");
}

}  // namespace
