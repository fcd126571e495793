// SPDX-License-Identifier: MIT
// The names of every civil day in both scripts: the English and Wylie are
// the Day's own fields; the Tibetan is there exactly where they are, is
// Tibetan script, and differs wherever the English differs (no two names
// of a table share a Tibetan form).  The forms themselves are held to the
// EWTS reading by tests/names.
#include <gtest/gtest.h>
#include <tsurphu/calendar.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono;
using tsurphu::Day;
using tsurphu::Names;
using tsurphu::Script;
using tsurphu::Tradition;

// Whether `s` is Tibetan script (U+0F00..U+0FFF, in UTF-8 E0 BC..BF xx)
// and spaces.
bool tibetan_only(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        if (static_cast<unsigned char>(s[i]) != 0xE0 || i + 2 >= s.size()) return false;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        const auto third = static_cast<unsigned char>(s[i + 2]);
        if (second < 0xBC || second > 0xBF || (third & 0xC0) != 0x80) return false;
        i += 3;
    }
    return true;
}

struct Field {
    const char* name;
    std::string_view Names::*member;
};
constexpr Field fields[] = {
    {"year_name", &Names::year_name},       {"month_name", &Names::month_name},
    {"weekday", &Names::weekday},           {"lunar_day", &Names::lunar_day},
    {"mansion", &Names::mansion},           {"yoga", &Names::yoga},
    {"karana", &Names::karana},             {"element_pair", &Names::element_pair},
    {"day_animal", &Names::day_animal},     {"trigram", &Names::trigram},
    {"solar_element", &Names::solar_element}, {"solar_animal", &Names::solar_animal},
    {"festival", &Names::festival},         {"notes", &Names::notes},
    {"month", &Names::month},               {"day_kind", &Names::day_kind},
    {"new_year", &Names::new_year},         {"month_kind", &Names::month_kind},
};

TEST(Names, BothScriptsOfEveryDayOfSampleYears) {
    for (const Tradition t : {Tradition::tsurphu, Tradition::phugpa}) {
        tsurphu::Options o;
        o.tradition = t;
        // Each field's English -> Tibetan, which must be one to one.
        std::map<std::string, std::map<std::string, std::string>> pairs, back;
        for (const int y : {1873, 2013, 2026}) {
            for (const Day& d : tsurphu::days_between(sys_days{year{y} / 1 / 1},
                                                      sys_days{year{y} / 12 / 31}, o)) {
                const Names en = tsurphu::names(d, Script::latin);
                const Names bo = tsurphu::names(d, Script::tibetan);
                EXPECT_EQ(en.year_name, d.year_name);
                EXPECT_EQ(en.mansion, d.mansion);
                EXPECT_EQ(en.notes, d.notes);
                EXPECT_EQ(en.festival, d.festival);
                EXPECT_EQ(bo.chinese_mansion, d.chinese_mansion);
                for (const Field& f : fields) {
                    const std::string_view e = en.*f.member, b = bo.*f.member;
                    if (std::string_view(f.name) == "month_kind") {
                        // Tibetan names the intercalary half only.
                        EXPECT_EQ(b.empty(), d.month_kind != tsurphu::MonthKind::intercalary);
                        continue;
                    }
                    EXPECT_EQ(e.empty(), b.empty()) << f.name << " " << e;
                    EXPECT_TRUE(tibetan_only(b)) << f.name << " " << b;
                    if (e.empty()) continue;
                    EXPECT_EQ(pairs[f.name].emplace(e, b).first->second, b) << f.name << " " << e;
                    // "first"/"second of two days" share one Tibetan word.
                    if (std::string_view(f.name) != "day_kind") {
                        EXPECT_EQ(back[f.name].emplace(b, e).first->second, e) << f.name << " " << b;
                    }
                }
                EXPECT_EQ(tsurphu::note_list(d, Script::tibetan).size(), tsurphu::note_list(d).size());
            }
        }
        EXPECT_EQ(pairs["mansion"].size(), t == Tradition::tsurphu ? 27u : 0u);
        EXPECT_EQ(pairs["weekday"].size(), 7u);
    }
}

TEST(Names, RoyalYearAndDigits) {
    EXPECT_EQ(tsurphu::royal_year(2026), 2153);
    EXPECT_EQ(tsurphu::digits(2153, Script::tibetan), "\u0F22\u0F21\u0F25\u0F23");
    EXPECT_EQ(tsurphu::digits(0, Script::tibetan), "\u0F20");
    EXPECT_EQ(tsurphu::digits(2153, Script::latin), "2153");
    EXPECT_EQ(tsurphu::lunar_day_name(31, Script::tibetan), "");
    EXPECT_EQ(tsurphu::festival(3, 16, Script::tibetan), "");
    EXPECT_EQ(tsurphu::practice_day(9, Script::tibetan), "");
    EXPECT_EQ(tsurphu::parse_script("bo"), Script::tibetan);
    EXPECT_EQ(tsurphu::parse_script("tib"), std::nullopt);
}

}  // namespace
