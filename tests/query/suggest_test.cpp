// SPDX-License-Identifier: MIT
// The nearest of the known words, and the reason of a value not among them.
#include "query/suggest.h"

#include <gtest/gtest.h>

#include "query/errors.h"

namespace {

TEST(Suggest, Nearest) {
    const struct {
        const char* word;
        std::vector<std::string_view> choices;
        const char* nearest;
    } cases[] = {
        {"A4", {"a4", "letter"}, "a4"},
        {"festival", {"losar", "festivals", "practice"}, "festivals"},
        {"pract", {"losar", "festivals", "practice"}, "practice"},
        {"tsurpu", {"tsurphu", "phugpa"}, "tsurphu"},
        {"Phugpa", {"tsurphu", "phugpa"}, "phugpa"},
        {"fr", {"en", "bo"}, ""},  // two edits of two letters: no misspelling
        {"e", {"en", "bo"}, "en"},
        {"calendars", {"calendar", "new-years"}, "calendar"},
        {"xml", {"ics", "csv", "json"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(query::nearest(c.word, c.choices), c.nearest) << c.word;
}

TEST(Suggest, Choice) {
    EXPECT_EQ(query::choice("--format", "format", "csv", {"ics", "csv", "json"}), "csv");
    try {
        query::choice("--format", "format", "ICS", {"ics", "csv", "json"});
        FAIL();
    } catch (const query::usage_error& e) {
        EXPECT_STREQ(e.what(), "--format: unknown format 'ICS' (use ics, csv or json) (did you mean 'ics'?)");
    }
}

TEST(Suggest, ChoiceAnyCase) {
    // The value as the list writes it, whatever the case typed.
    EXPECT_EQ(query::choice_any_case("--paper", "paper size", "Letter", {"a4", "letter"}), "letter");
    EXPECT_EQ(query::choice_any_case("--paper", "paper size", "A4", {"a4", "letter"}), "a4");
    try {
        query::choice_any_case("--paper", "paper size", "A5", {"a4", "letter"});
        FAIL();
    } catch (const query::usage_error& e) {
        EXPECT_STREQ(e.what(), "--paper: unknown paper size 'A5' (use a4 or letter) (did you mean 'a4'?)");
    }
}

}  // namespace
