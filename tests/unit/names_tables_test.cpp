// SPDX-License-Identifier: MIT
// Name tables and the cycle rules of the calendar output: years, months,
// lunar days, civil days and karanas.
#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>
#include <vector>

#include "engine/day_positions.h"
#include "names/name_tables.h"

namespace {

std::string year_names(int32_t y) {  // as the calendar file's New Year line names it
    std::string s(five_elements[year_element(y)]);
    s += '-';
    s += gender_names[year_gender(y)];
    s += '-';
    s += animal_names[year_animal(y)];
    return s;
}

std::string month_names(int32_t y, int32_t m) {  // as a month heading names it
    std::string s(five_elements[month_element(m, year_element(y), year_gender(y))]);
    s += '-';
    s += gender_names[month_gender(m)];
    s += '-';
    s += animal_names[month_animal(m)];
    return s;
}

TEST(OutputNames, YearsOfTheCalendarFile) {
    EXPECT_EQ(year_names(1984), "Wood-male-Mouse");
    EXPECT_EQ(year_names(1985), "Wood-female-Ox");
    EXPECT_EQ(year_names(1986), "Fire-male-Tiger");
    EXPECT_EQ(year_names(1873), "Water-female-Bird");   // reference calendar 1873
    EXPECT_EQ(year_names(2013), "Water-female-Snake");  // reference calendar 2013
}

TEST(OutputNames, YearsOfTheNewYearList) {
    struct Case {
        int32_t year;
        const char* element;
        const char* animal;
    };
    // 1984..1988 from the rules' examples; 1990 and 1999 from the reference list.
    const std::vector<Case> cases = {
        {1984, "Wood", "Mouse"},   {1986, "Fire", "Tiger"}, {1987, "Fire", "Rabbit"},
        {1988, "Earth", "Dragon"}, {1990, "Iron", "Horse"}, {1999, "Earth", "Rabbit"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(year_elements[year_element10(c.year)], c.element) << c.year;
        EXPECT_EQ(animal_names[year_animal(c.year)], c.animal) << c.year;
    }
    // The ten-year and the five-element naming agree on every year.
    for (int32_t y = 1853; y <= 9999; ++y)
        ASSERT_EQ(year_elements[year_element10(y)], five_elements[year_element(y)]) << y;
}

TEST(OutputNames, YearsBelowSevenAreNamedAsTwelveHundredYearsLater) {
    for (int32_t y = -1193; y < 7; ++y) {
        ASSERT_EQ(year_element(y), year_element(y + 1200)) << y;
        ASSERT_EQ(year_gender(y), year_gender(y + 1200)) << y;
        ASSERT_EQ(year_animal(y), year_animal(y + 1200)) << y;
        ASSERT_EQ(year_element10(y), year_element10(y + 1200)) << y;
    }
}

TEST(OutputNames, MonthHeadings) {
    struct Case {
        int32_t year, month;
        const char* names;
    };
    const std::vector<Case> cases = {
        {1984, 1, "Fire-male-Tiger"},   {1984, 2, "Fire-female-Rabbit"},
        {1984, 3, "Earth-male-Dragon"}, {1984, 11, "Fire-male-Mouse"},
        {1984, 12, "Fire-female-Ox"},   {1986, 1, "Iron-male-Tiger"},
        {1986, 11, "Earth-male-Mouse"}, {1986, 12, "Earth-female-Ox"},
        {1985, 1, "Earth-male-Tiger"},  {1985, 11, "Earth-male-Mouse"},
        {1985, 12, "Earth-female-Ox"},  {1873, 4, "Fire-female-Snake"},  // reference 1873
        {1873, 10, "Water-female-Pig"}, {2013, 2, "Wood-female-Rabbit"},
    };
    for (const Case& c : cases) EXPECT_EQ(month_names(c.year, c.month), c.names) << c.year;
    // Element offsets from the year's element E and gender G: k = (2E + G + 2) mod 5.
    for (int32_t e = 0; e < 5; ++e)
        for (int32_t g = 0; g < 2; ++g) EXPECT_EQ(month_element(1, e, g), (2 * e + g + 2) % 5);
}

TEST(OutputNames, LunarDayCycles) {
    // Month 1 starts with trigram "li" and a Tiger day.
    EXPECT_EQ(trigram_names[day_trigram(lunar_day_count(1, 1))], "li");
    EXPECT_EQ(animal_names[day_animal(lunar_day_count(1, 1))], "Tiger");
    // Lunar day 9 of month 1 shows 9; day 10 starts again at 1.
    EXPECT_EQ(day_nine_number(lunar_day_count(1, 9)), 9);
    EXPECT_EQ(day_nine_number(lunar_day_count(1, 10)), 1);
    // Over a whole year every nine-number lies in 1..9, every day number
    // is shown, and the cycles repeat with their own periods.
    std::vector<int> seen(10, 0);
    for (int32_t m = 1; m <= 12; ++m) {
        for (int32_t d = 1; d <= 30; ++d) {
            const int32_t b = lunar_day_count(m, d);
            const int32_t n = day_nine_number(b);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 9);
            ++seen[static_cast<size_t>(n)];
            EXPECT_EQ(n, (b - 1) % 9 + 1);
            EXPECT_EQ(day_trigram(b), b % 8);
            EXPECT_EQ(day_animal(b), (b + 10) % 12);
        }
    }
    EXPECT_EQ(seen[0], 0);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(seen[static_cast<size_t>(n)], 40);
}

TEST(OutputNames, CivilDayCycles) {
    struct Case {
        int32_t jd;
        const char* solar;  // as the solar line shows it
    };
    // From the reference calendar 2013: 11, 12, 13 and 25 Feb 2013.
    const std::vector<Case> cases = {
        {2456335, "Earth-Monkey. Bi"},
        {2456336, "Earth-Bird. Zui"},
        {2456337, "Iron-Dog. Can"},
        {2456349, "Water-Dog. Xin"},
    };
    for (const Case& c : cases) {
        std::string s(five_elements[civil_element(c.jd)]);
        s += '-';
        s += animal_names[civil_animal(c.jd)];
        s += ". ";
        s += chinese_mansions[civil_chinese_mansion(c.jd)];
        EXPECT_EQ(s, c.solar) << c.jd;
    }
}

TEST(OutputNames, ChineseMansionsRepeatAsStored) {
    for (size_t i : {5u, 11u, 16u}) EXPECT_EQ(chinese_mansions[i], "Wei") << i;
    for (size_t i : {13u, 18u}) EXPECT_EQ(chinese_mansions[i], "Bi") << i;
    // A lookup by Julian day reaches each place, repeats included.
    EXPECT_EQ(civil_chinese_mansion(17 + 5), 5);
    EXPECT_EQ(civil_chinese_mansion(17 + 11), 11);
    EXPECT_EQ(civil_chinese_mansion(17 + 16), 16);
}

TEST(OutputNames, KaranaOfTheHalfLunarDay) {
    struct Case {
        int32_t n;
        const char* name;
    };
    const std::vector<Case> cases = {
        {0, "mi sdug pa"}, {1, "gdab pa"},    {2, "byis pa"},     {7, "vishti"}, {8, "gdab pa"},
        {56, "vishti"},    {57, "bkra shis"}, {58, "rkang bzhi"}, {59, "klu"},
    };
    for (const Case& c : cases) EXPECT_EQ(karana_names[karana_index(c.n)], c.name) << c.n;
    for (int32_t n = 0; n < 60; ++n) {
        ASSERT_GE(karana_index(n), 0);
        ASSERT_LT(karana_index(n), static_cast<int32_t>(karana_names.size()));
    }
}

TEST(OutputNames, WorkingTablesPointAtTheNameTables) {
    EXPECT_EQ(mansion_table[0], "tha skar");
    EXPECT_EQ(mansion_table[26], "nam gru");
    EXPECT_EQ(yoga_table[26], "'khon 'dzin");
    EXPECT_EQ(karana_table[10], "klu");
    // Elements of weekdays and mansions, by name.
    EXPECT_EQ(four_elements[weekday_elements[1]], "Fire");    // Sunday
    EXPECT_EQ(four_elements[weekday_elements[5]], "Wind");    // Thursday
    EXPECT_EQ(four_elements[mansion_elements[22]], "Water");  // mon gre
    EXPECT_EQ(four_elements[mansion_elements[23]], "Earth");  // mon gru
    EXPECT_EQ(western_months[0], "Jan");
    EXPECT_EQ(western_months[11], "Dec");
}

// The western weekday and month names as the C library's "C" locale
// writes them: the one set that the files, the JSON and the library use.
TEST(OutputNames, WesternWeekdaysAndMonthsAsTheCLocaleNamesThem) {
    ASSERT_NE(std::setlocale(LC_TIME, "C"), nullptr);
    const auto c_name = [](const char* format, int wday, int mon) {
        std::tm tm{};
        tm.tm_wday = wday;
        tm.tm_mon = mon;
        char out[32];
        return std::string(out, std::strftime(out, sizeof out, format, &tm));
    };
    for (int c = 0; c < 7; ++c) {
        const size_t w = weekday_index_from_sunday(static_cast<unsigned>(c));
        EXPECT_EQ(weekday_names[w], c_name("%a", c, 0)) << c;
        EXPECT_EQ(weekday_full_names[w], c_name("%A", c, 0)) << c;
    }
    EXPECT_EQ(weekday_index_from_sunday(6), 0u);  // Saturday, as the calendar file counts
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(western_months[static_cast<size_t>(m)], c_name("%b", 0, m)) << m;
        EXPECT_EQ(western_month_names[static_cast<size_t>(m)], c_name("%B", 0, m)) << m;
    }
}

}  // namespace
