// SPDX-License-Identifier: MIT
// The JSON lines of the day export, written straight from the day's
// fields, against the same object built and printed by nlohmann-json: the
// same bytes for days of the whole range in both traditions, and for texts
// that need escaping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "day_fixture.h"
#include "formats/day_json.h"

namespace {

using namespace std::chrono;

std::string line_of(const tsurphu::Day& day) {
    std::string line;
    formats::day_json_line(day, line);
    return line;
}

TEST(DayJsonLine, IsTheDumpOfTheDayObjectAcrossTheRange) {
    // Every day of one western year in 293, from the first days of the
    // range to its last.
    for (const tsurphu::Tradition t : {tsurphu::Tradition::tsurphu, tsurphu::Tradition::phugpa}) {
        SCOPED_TRACE(std::string(tsurphu::name(t)));
        tsurphu::Options o;
        o.tradition = t;
        long checked = 0, wrong = 0;
        std::vector<int> years;
        for (int y = 1853; y < 10000; y += 293) years.push_back(y);
        years.push_back(10000);
        for (const int y : years) {
            const sys_days from = std::max(tsurphu::first_day(t), sys_days{year{y} / January / 1});
            const sys_days to = std::min(tsurphu::last_day(t), sys_days{year{y} / December / 31});
            tsurphu::for_each_day(
                from, to,
                [&](const tsurphu::Day& d) {
                    ++checked;
                    const std::string want = formats::day_json(d).dump() + "\n";
                    const std::string got = line_of(d);
                    if (got != want && wrong++ < 5)
                        ADD_FAILURE() << "want " << want << "got  " << got;
                },
                o);
        }
        EXPECT_GT(checked, 25 * 365);
    }
}

TEST(DayJsonLine, NotesAreTheLibrarysListInBothScripts) {
    // The day object splits the joined notes where it writes them: the
    // lists are the library's note_list, in English and in Tibetan.
    long with_notes = 0;
    tsurphu::for_each_day(sys_days{2025y / January / 1}, sys_days{2027y / December / 31},
                          [&](const tsurphu::Day& d) {
                              const auto j = formats::day_json(d);
                              std::vector<std::string> en, bo;
                              for (const std::string_view n : tsurphu::note_list(d))
                                  en.emplace_back(n);
                              for (const std::string_view n :
                                   tsurphu::note_list(d, tsurphu::Script::tibetan))
                                  bo.emplace_back(n);
                              EXPECT_EQ(j["notes"].get<std::vector<std::string>>(), en);
                              EXPECT_EQ(j["bo"]["notes"].get<std::vector<std::string>>(), bo);
                              if (en.size() > 1) ++with_notes;
                          });
    EXPECT_GT(with_notes, 20);  // days with several notes among them
}

TEST(DayJsonLine, EscapesAsTheLibraryDoes) {
    // Quotes, backslashes, every control character, Tibetan script and an
    // empty list beside a full one.
    std::string controls;
    for (char c = 1; c < 0x20; ++c) controls += c;
    const std::string texts[] = {
        "say \"tashi delek\"", "back\\slash", controls, "\x7f del", "བཀྲ་ཤིས་བདེ་ལེགས།", ""};
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    // Each character to escape at every place of texts of up to 25 bytes,
    // among plain bytes and among the bytes of Tibetan script: the writer
    // looks at eight bytes at a time, then at the rest one by one.
    for (const char* special : {"\"", "\\", "\n", "\x01", "\x1f"})
        for (const char* filler : {"a", "\u0F40"})
            for (size_t n = 1; n <= 25; ++n)
                for (size_t at = 0; at < n; ++at) {
                    std::string t;
                    for (size_t i = 0; i < n; ++i) t += i == at ? special : filler;
                    all.push_back(t);
                }
    for (const std::string& text : all) {
        tsurphu::Day d = export_testing::day(2026, 1, 1);
        d.festival = text;
        d.notes = text;
        d.mansion = text;
        d.omitted = {15, 16};
        EXPECT_EQ(line_of(d), formats::day_json(d).dump() + "\n") << text;
    }
}

}  // namespace
