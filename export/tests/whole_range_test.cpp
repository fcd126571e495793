// SPDX-License-Identifier: MIT
// The CSV export of every civil day of the range, read back and set beside
// a walk of the library of its own, year by year.  Under the sanitizers a
// sample of years keeps the run short.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "csv_reader.h"
#include "export/day_rows.h"
#include "export/writers.h"
#include "formats/day_json.h"

namespace {

using namespace std::chrono;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr int32_t year_step = 17;
#else
constexpr int32_t year_step = 1;
#endif

// A field as the JSON day object gives it, written as CSV text.
std::string as_text(const nlohmann::ordered_json& v, std::string_view separator) {
    if (v.is_null()) return "";
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return std::to_string(v.get<long long>());
    std::string joined;
    for (const auto& item : v) {
        if (!joined.empty()) joined += separator;
        joined += item.is_string() ? item.get<std::string>() : std::to_string(item.get<int>());
    }
    return joined;
}

std::vector<std::string> columns() {
    std::string_view header = exports::day_csv_header;
    return *export_testing::read_csv_record(header);
}

// What is wrong with the CSV export of from..to, set beside the days the
// library gives for it; empty when nothing is.
std::string check_span(sys_days from, sys_days to, const tsurphu::Options& options) {
    std::string csv;
    exports::write_days(exports::DayFormat::csv, from, to, options,
                        [&](std::string_view bytes) { csv += bytes; });
    const std::vector<tsurphu::Day> days = tsurphu::days_between(from, to, options);
    const std::vector<std::string> names = columns();

    std::string_view rest = csv;
    const auto header = export_testing::read_csv_record(rest);
    if (!header || *header != names) return "header row";
    for (const tsurphu::Day& day : days) {
        const std::string date = formats::iso_date(day.western);
        const auto fields = export_testing::read_csv_record(rest);
        if (!fields || fields->size() != names.size()) return "row of " + date;
        const nlohmann::ordered_json j = formats::day_json(day);
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string expected = as_text(j.at(names[i]), names[i] == "notes" ? ", " : " ");
            if ((*fields)[i] != expected)
                return names[i] + " of " + date + ": \"" + (*fields)[i] + "\", not \"" + expected +
                       "\"";
        }
    }
    if (!rest.empty()) return "rows beyond the span's days";
    return "";
}

TEST(WholeRange, EveryDayOfTheTsurphuCalendar) {
    // Western years, the last one whatever the step, shared among threads.
    const tsurphu::Options options;
    const sys_days first = tsurphu::first_day(), last = tsurphu::last_day();
    const int32_t first_year = static_cast<int>(year_month_day{first}.year());
    const int32_t last_year = static_cast<int>(year_month_day{last}.year());
    std::vector<int32_t> years;
    for (int32_t y = first_year; y < last_year; y += year_step) years.push_back(y);
    years.push_back(last_year);

    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::string> wrong(threads);
    std::vector<std::thread> crew;
    for (unsigned t = 0; t < threads; ++t)
        crew.emplace_back([&, t] {
            for (size_t i = t; i < years.size() && wrong[t].empty(); i += threads) {
                const int32_t y = years[i];
                const std::string w =
                    check_span(std::max(first, sys_days{year{y} / January / 1}),
                               std::min(last, sys_days{year{y} / December / 31}), options);
                if (!w.empty()) wrong[t] = std::to_string(y) + ": " + w;
            }
        });
    for (std::thread& t : crew) t.join();
    for (const std::string& w : wrong) EXPECT_EQ(w, "");
}

TEST(WholeRange, SpanInPiecesIsTheSpanAtOnce) {
    // Pieces of days made by several threads, joined in order: a span of
    // many pieces reads as the days walked at once.
    const tsurphu::Options options;
    const sys_days from{2023y / December / 20}, to{2049y / March / 3};
    EXPECT_EQ(check_span(from, to, options), "");
    std::string jsonl;
    exports::write_days(exports::DayFormat::jsonl, from, to, options,
                        [&](std::string_view bytes) { jsonl += bytes; });
    std::string expected;
    for (const tsurphu::Day& d : tsurphu::days_between(from, to, options))
        expected += formats::day_json(d).dump() + "\n";
    EXPECT_EQ(jsonl, expected);
}

TEST(WholeRange, SpanOutsideTheRangeWritesNothing) {
    for (const auto& [from, to] :
         {std::pair{tsurphu::first_day() - days{1}, tsurphu::first_day() + days{10}},
          {tsurphu::last_day() - days{10}, tsurphu::last_day() + days{1}}}) {
        std::string out;
        EXPECT_THROW(exports::write_days(exports::DayFormat::csv, from, to, {},
                                         [&](std::string_view bytes) { out += bytes; }),
                     tsurphu::range_error);
        EXPECT_EQ(out, "");
    }
}

}  // namespace
