// SPDX-License-Identifier: MIT
// Events as CSV rows and JSON objects, read back.
#include "export/event_rows.h"

#include <gtest/gtest.h>

#include <map>

#include "csv_reader.h"
#include "day_fixture.h"

namespace {

using namespace std::chrono;

// Builds by hand one full-moon event that lasts two civil days, then checks how it reads as a CSV
// row and as a JSON object. Both tests start from this same event and parse event_csv_header with
// read_csv_record, so the header is the list of names that row and object are held to. The object
// must have those keys in the same order, followed by the list of days.
exports::Event doubled_full_moon() {
    exports::Event e;
    for (int i = 0; i < 2; ++i) {
        tsurphu::Day d =
            export_testing::day(2026, 6, 15, year_month_day{sys_days{2026y / July / 30} + days{i}});
        d.month_kind = tsurphu::MonthKind::intercalary;
        d.day_kind = i == 0 ? tsurphu::DayKind::first : tsurphu::DayKind::second;
        d.notes = "Good for travel, Bad for building";
        e.days.push_back(d);
    }
    // The observance comes from the first half of the doubled day; at(0) throws if there is none,
    // so a broken fixture cannot go on with an empty list.
    e.observance = formats::observances_on(e.days[0]).at(0);
    e.date = {2026, 6, 15, tsurphu::MonthKind::intercalary};
    return e;
}

TEST(EventRows, CsvRowReadsBackAsItsColumns) {
    const exports::Event e = doubled_full_moon();
    std::string_view header = exports::event_csv_header;
    const auto columns = export_testing::read_csv_record(header);
    const std::string row = exports::event_csv_row(e);
    std::string_view rest = row;
    const auto fields = export_testing::read_csv_record(rest);
    ASSERT_TRUE(columns && fields) << row;
    // The reader moves the view past what it has read, so an empty rest means the row held exactly
    // one record.
    EXPECT_TRUE(rest.empty());
    ASSERT_EQ(fields->size(), columns->size());
    std::map<std::string, std::string> by_column;
    // Keyed by column name, the comparison below shows which column is wrong, but it does not
    // check the order of columns.
    for (size_t i = 0; i < columns->size(); ++i) by_column[(*columns)[i]] = (*fields)[i];
    EXPECT_EQ(by_column, (std::map<std::string, std::string>{
                             {"uid", "tsurphu-2026-06i-15-full-moon@tibetan-calendar"},
                             {"first_day", "2026-07-30"},
                             {"last_day", "2026-07-31"},
                             {"summary", "Full moon (15th lunar day)"},
                             {"category", "Monthly practice day"},
                             {"observance", "full-moon"},
                             {"tibetan_year", "2026"},
                             {"month", "6"},
                             {"month_kind", "intercalary"},
                             {"lunar_day", "15"},
                             {"omitted", "false"},
                             {"tradition", "tsurphu"},
                             {"description", exports::description(e)}}));
    // Makes sure the row really carried a field with a line feed in it, the case that needs
    // quoting.
    EXPECT_NE(by_column["description"].find('\n'), std::string::npos);
}

TEST(EventRows, JsonHasTheCsvColumnsAndTheDays) {
    const exports::Event e = doubled_full_moon();
    const nlohmann::ordered_json j = exports::event_json(e);
    std::string_view header = exports::event_csv_header;
    const auto columns = export_testing::read_csv_record(header);
    ASSERT_TRUE(columns);
    std::vector<std::string> keys;
    // An ordered_json yields its keys in the order they were put in, so the comparison with the
    // header checks order as well as names.
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    std::vector<std::string> expected = *columns;
    expected.push_back("days");
    EXPECT_EQ(keys, expected);
    // These compare typed JSON values: the strings "false" and "15" would fail here, though the
    // CSV row has them as text.
    EXPECT_EQ(j["omitted"], false);
    EXPECT_EQ(j["lunar_day"], 15);
    ASSERT_EQ(j["days"].size(), 2u);
    EXPECT_EQ(j["days"][1]["western"], "2026-07-31");
    EXPECT_EQ(j["days"][1]["day_kind"], "second");
}

}  // namespace
