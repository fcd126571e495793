// SPDX-License-Identifier: MIT
// Dates and months as people type them: the words and day counts from a
// given today, the D/M/Y and M/D/Y hints, months by number and name.
#include "cli/day_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cli/errors.h"

namespace {

using namespace std::chrono;

// Checks how cli::parse_day and cli::parse_month read loosely typed days and months against a
// fixed today. Each table pairs a text with the date it must give or the message it must be
// refused with, and reason_of turns a cli::usage_error into that message, or into "" when nothing
// is thrown. Because today is the last day of a year, "tomorrow" and "+1" must cross into the next
// one.
constexpr year_month_day today = 2026y / December / 31d;

std::string reason_of(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const cli::usage_error& e) {
        return e.what();
    }
    return "";
}

TEST(DayWords, DaysFromToday) {
    // "+60" passes the 31 days of January and the 28 of February 2027, 59 in all, and so lands on
    // 1 March.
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
    for (const auto& c : cases) EXPECT_EQ(cli::parse_day(c.text, today), c.date) << c.text;
}

TEST(DayWords, RefusedWithTheFormsMeant) {
    // A hint lists only the readings that are real dates: "18/02/2026" has one, "03.02.2026" two,
    // "31/31/2026" none, and "5-5-2026" gives its single date once. Only the first sign is taken
    // off a day count, so "-+1" leaves "+1", which is no number. A count can be within 0 to
    // 9999999 and still lead outside the calendar, as "-9999999" does.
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
        EXPECT_EQ(reason_of([&] { cli::parse_day(c.text, today); }), c.reason) << c.text;
}

TEST(DayWords, Months) {
    // A month without a year takes the year of today, 2026. Names are matched without regard to
    // case, as three letters or in full, so "febr" is refused below.
    const struct {
        const char* text;
        const char* year;  // nullptr: none given
        year_month month;
    } cases[] = {
        {"2027-03", nullptr, 2027y / March},    {"2", nullptr, 2026y / February},
        {"12", "2030", 2030y / December},       {"feb", nullptr, 2026y / February},
        {"February", "2027", 2027y / February}, {"SEP", "1900", 1900y / September},
        {"may", nullptr, 2026y / May},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            cli::parse_month(
                c.text, c.year ? std::optional<std::string_view>(c.year) : std::nullopt, today),
            c.month)
            << c.text;
    // Only requires that some reason is given, whatever its wording.
    for (const char* bad : {"13", "0", "febr", "ja", "2026-13", ""})
        EXPECT_NE(reason_of([&] { cli::parse_month(bad, std::nullopt, today); }), "") << bad;
    EXPECT_EQ(reason_of([&] { cli::parse_month("feb", "20000", today); }),
              "western year 20000 is outside 1853 to 10000");
    // A text that already holds a year is refused together with a separate one, even when the two
    // agree.
    EXPECT_NE(reason_of([&] { cli::parse_month("2027-02", "2027", today); }), "");
}

}  // namespace
