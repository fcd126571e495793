// SPDX-License-Identifier: MIT
// Astrological day notes: every marking of every month, the joined texts,
// the long form of month 1 and the longest note.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "names/day_notes.h"

namespace {

// The markings as the calendar lists them, one row per month and one
// column per marking: yan kwong | klu bzlog | klu thebs | zin phung | nyi nag.
const char* const marking_rows[12] = {
    "13 | 5 10 15 | 14 | 1 7 13 19 25 | 7",
    "11 | 8 18 20 22 28 | 10 | 1 7 13 19 25 | 14",
    "9 | - | 25 | 1 7 13 19 25 | 21",
    "7 | 20 25 | 8 15 | 6 12 18 24 30 | 8",
    "5 | 8 15 | 20 22 | 6 12 18 24 30 | 16",
    "3 | 11 13 15 23 | 5 20 25 | 6 12 18 24 30 | 24",
    "1 29 | 5 6 | 9 19 | 3 9 15 21 27 | 9",
    "27 | 3 6 9 13 16 | 5 15 | 3 9 15 21 27 | 18",
    "25 | 9 10 19 | 1 11 21 22 23 | 3 9 15 21 27 | 27",
    "23 | 9 10 19 26 | 8 15 18 | 4 10 16 22 28 | 10",
    "21 | 2 6 16 20 26 | 7 15 21 | 4 10 16 22 28 | 20",
    "19 | - | - | 4 10 16 22 28 | 30",
};
const char* const marking_names[5] = {"yan kwong", "klu bzlog", "klu thebs", "zin phung",
                                      "nyi nag"};

// The note a day should carry, from the rows above ("" for none).
std::string expected_note(int m, int d) {
    std::istringstream row(marking_rows[m - 1]);
    std::string note;
    std::string cell;
    int k = 0;
    while (std::getline(row, cell, '|')) {
        std::istringstream days(cell);
        std::string token;
        bool falls = false;
        while (days >> token) {
            if (token == "-") continue;
            const int day = std::stoi(token);
            EXPECT_TRUE(day >= 1 && day <= 30) << "bad day in row " << m;
            if (day == d) falls = true;
        }
        if (falls) {
            if (!note.empty()) note += ", ";
            note += (k == 4 && m == 1) ? "nyi nag ngan pa dgu 'dzom" : marking_names[k];
        }
        ++k;
    }
    EXPECT_EQ(k, 5) << "row " << m;
    return note;
}

TEST(OutputDayNotes, EveryDayOfEveryMonth) {
    size_t longest = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 30; ++d) {
            const std::string want = expected_note(m, d);
            EXPECT_EQ(day_note_text(m, d), want) << m << "/" << d;
            longest = std::max(longest, want.size());
        }
    }
    EXPECT_EQ(longest, 36u);
}

TEST(OutputDayNotes, NamedCases) {
    struct Case {
        int m, d;
        const char* note;  // "": no marking
    };
    const std::vector<Case> cases = {
        {1, 7, "zin phung, nyi nag ngan pa dgu 'dzom"},  // the longest, 36 characters
        {7, 9, "klu thebs, zin phung, nyi nag"},
        {10, 10, "klu bzlog, zin phung, nyi nag"},
        {11, 21, "yan kwong, klu thebs"},
        {7, 1, "yan kwong"},
        {7, 29, "yan kwong"},
        {12, 30, "nyi nag"},
        {1, 13, "yan kwong, zin phung"},
        {1, 2, ""},
        {12, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(day_note_text(c.m, c.d), c.note) << c.m << "/" << c.d;
    EXPECT_EQ(std::strlen("zin phung, nyi nag ngan pa dgu 'dzom"), 36u);
}

TEST(OutputDayNotes, MonthsThreeAndTwelveHaveNoKluBzlogAndTwelveNoKluThebs) {
    for (int d = 1; d <= 30; ++d) {
        for (int m : {3, 12})
            EXPECT_EQ(day_note_text(m, d).find("klu bzlog"), std::string_view::npos);
        EXPECT_EQ(day_note_text(12, d).find("klu thebs"), std::string_view::npos);
    }
}

TEST(OutputDayNotes, NothingOutsideTheCalendar) {
    for (int m : {0, 13, -5})
        for (int d : {0, 1, 7, 30, 31, 32, -1}) EXPECT_EQ(day_note_text(m, d), "");
    for (int d : {0, 31, 32, -1}) EXPECT_EQ(day_note_text(1, d), "");
}

}  // namespace
