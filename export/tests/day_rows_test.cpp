// SPDX-License-Identifier: MIT
// The CSV rows of civil days, read back with a reader of their own and set
// beside the JSON day object.
#include "export/day_rows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "day_fixture.h"
#include "export/csv.h"
#include "formats/day_json.h"

namespace {

using export_testing::read_csv_record;
using namespace std::chrono;

std::string row_of(const tsurphu::Day& day) {
    // Allocates the room promised for the row, then resizes to the end pointer that write_day_row
    // returns.
    std::string s(exports::day_row_room(day), '\0');
    s.resize(static_cast<size_t>(exports::write_day_row(s.data(), day) - s.data()));
    return s;
}

// The JSON object's value of a column as CSV text: null empty, a list of
// lunar days joined by spaces, the note list joined as the note line.
std::string expected_field(const nlohmann::ordered_json& j, const std::string& column) {
    // `at` throws for a header column that the object lacks, so a misnamed column fails the test
    // instead of passing as empty.
    const nlohmann::ordered_json& v = j.at(column);
    if (v.is_null()) return "";
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return std::to_string(v.get<long long>());
    std::string joined;
    // Omitted days 10 and 11 become "10 11", while an empty list gives an empty field, the same as
    // null.
    const std::string separator = column == "notes" ? ", " : " ";
    for (const auto& item : v) {
        if (!joined.empty()) joined += separator;
        joined += item.is_string() ? item.get<std::string>() : std::to_string(item.get<int>());
    }
    return joined;
}

// An ASSERT that fails returns from this function alone, so the caller's loop still goes on to its
// next day.
void expect_row_matches(const tsurphu::Day& day) {
    const std::string row = row_of(day);
    ASSERT_LE(row.size(), exports::day_row_room(day));
    std::string_view rest = row;
    const auto fields = read_csv_record(rest);
    ASSERT_TRUE(fields) << row;
    // The reader leaves `rest` just past the record's CR LF, so anything remaining would be bytes
    // beyond the one record.
    EXPECT_TRUE(rest.empty()) << row;

    // The header goes through the same reader, and its names then serve as the JSON keys, which
    // ties each field to its column.
    std::string_view header = exports::day_csv_header;
    const auto columns = read_csv_record(header);
    ASSERT_TRUE(columns);
    ASSERT_EQ(fields->size(), columns->size()) << row;
    const nlohmann::ordered_json j = formats::day_json(day);
    for (size_t i = 0; i < columns->size(); ++i)
        EXPECT_EQ((*fields)[i], expected_field(j, (*columns)[i])) << (*columns)[i] << " in " << row;
    // The loop compares notes rejoined from the JSON list; this compares the field with the day's
    // own string as well. Index 14 is the last column in the order that
    // HeaderNamesTheColumnsInOrder pins.
    EXPECT_EQ((*fields)[14], day.notes);
}

TEST(DayRows, HeaderNamesTheColumnsInOrder) {
    std::string_view header = exports::day_csv_header;
    const auto columns = read_csv_record(header);
    ASSERT_TRUE(columns);
    EXPECT_EQ(*columns, (std::vector<std::string>{
                            "western", "weekday", "julian_day", "tibetan_year", "year_name",
                            "month", "month_kind", "lunar_day", "day_kind", "omitted", "mansion",
                            "yoga", "karana", "festival", "notes"}));
}

TEST(DayRows, FieldsAreThoseOfTheDayObject) {
    tsurphu::Day plain = export_testing::day(2026, 4, 8, 2026y / May / 24);
    plain.mansion = "Pushya";
    plain.yoga = "Vajra";
    plain.karana = "Bava";
    plain.festival = "Birth of the Buddha.";
    // The comma makes this field need quotes; unquoted, it would be read as two fields and the
    // column count would differ.
    plain.notes = "Good for travel, Bad for building";
    plain.month_kind = tsurphu::MonthKind::intercalary;
    plain.day_kind = tsurphu::DayKind::second;

    tsurphu::Day omitted = export_testing::day(2026, 6, 9, 2026y / July / 3);
    omitted.omitted = {10};
    tsurphu::Day two_omitted = omitted;
    two_omitted.omitted = {10, 11};

    // Phugpa gives no mansion, yoga, karana nor notes.
    tsurphu::Day phugpa = export_testing::day(9999, 12, 30, year{10000} / March / 8);
    phugpa.tradition = tsurphu::Tradition::phugpa;

    // Quotes and line breaks inside a text.
    tsurphu::Day awkward = plain;
    // Inside quotes CR LF is part of the field, so the record must not end here when it is read
    // back.
    awkward.festival = "The \"great\" day,\r\nall of it";
    // A lone quote has to be written as four: the doubled quote within its enclosing pair.
    awkward.notes = "\"";

    for (const tsurphu::Day& d : {plain, omitted, two_omitted, phugpa, awkward}) {
        SCOPED_TRACE(formats::iso_date(d.western));
        expect_row_matches(d);
    }
    EXPECT_NE(row_of(two_omitted).find(",10 11,"), std::string::npos);
    // The five-digit year makes the date 11 characters, hence 12 with the comma.
    EXPECT_EQ(row_of(phugpa).substr(0, 12), "10000-03-08,");
}

TEST(DayRows, QuotesOnlyWhereNeeded) {
    // The text with two quotes grows from 8 characters to 12: each inner quote is doubled and a
    // pair encloses the whole. Empty text stays bare, while a CR without LF is already enough to
    // require quotes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"Pushya", "Pushya"},
        {"a, b", "\"a, b\""},
        {"say \"so\"", "\"say \"\"so\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, field] : cases) {
        std::string out;
        exports::append_csv_field(out, text);
        EXPECT_EQ(out, field);
        // csv_field_room must cover the enclosing and doubled quotes too, since it is checked
        // against the finished field.
        EXPECT_LE(out.size(), exports::csv_field_room(text));
    }
}

// Every length a field of the tables takes and more, with each character
// that needs quotes at every place, and without one: quoted exactly when
// one is there, as the rule says.
TEST(DayRows, QuotesAtEveryPlaceOfAField) {
    const auto by_rule = [](const std::string& text) {
        if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
        std::string q = "\"";
        for (const char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    };
    for (size_t n = 0; n <= 40; ++n) {
        std::string plain;
        for (size_t i = 0; i < n; ++i) plain += "Fire-male Horse\xe0\xbd\x82+;'\t"[i % 20];
        std::vector<std::string> texts = {plain};
        for (size_t at = 0; at < n; ++at)
            for (const char c : {',', '"', '\r', '\n'}) {
                texts.push_back(plain);
                texts.back()[at] = c;
            }
        for (const std::string& text : texts) {
            std::string out;
            exports::append_csv_field(out, text);
            ASSERT_EQ(out, by_rule(text)) << n;
        }
    }
}

// Dates as printf's "%04d-%02u-%02u" writes them, in the years of the
// range, before year 1000 and past 9999 (the end of the range is in 10000).
TEST(DayRows, DatesAsPrintf) {
    for (const int y : {-10000, -1, 0, 7, 999, 1000, 1853, 2026, 9999, 10000, 32767}) {
        for (const unsigned m : {1u, 9u, 10u, 12u}) {
            for (const unsigned d : {1u, 9u, 10u, 31u}) {
                const year_month_day date{year{y}, month{m}, day{d}};
                char want[32];
                std::snprintf(want, sizeof want, "%04d-%02u-%02u", y, m, d);
                EXPECT_EQ(formats::iso_date(date), want);
                char buf[formats::iso_date_room];
                EXPECT_EQ(std::string(buf, formats::iso_date_to(buf, date)), want);
            }
        }
    }
}

}  // namespace
