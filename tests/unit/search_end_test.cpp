// SPDX-License-Identifier: MIT
// The end of a search pass: the searched configuration, the pause with its
// keys, and the rules that end a run.  The configuration never occurs in
// the supported range, so the state is arranged to meet it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/console.h"
#include "app/search.h"
#include "arith/context.h"
#include "output/run_state.h"
#include "test_support.h"

using namespace tsurphu::core;
using namespace tsurphu::app;
using namespace tsurphu::output;

namespace {

class SearchEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        exchange_context({20, diagnostic_sink()});
        load_epoch(run);
        arrange();
    }
    // A lunar day that shows the configuration: true weekday 1;38, true
    // sun 2;30, Rahu's head at the 15th in mansion 16.
    void arrange() {
        run.lunar.gza_dag = {1, 38, 12, 3, 20, 0};
        run.lunar.nyi_dag = {2, 30, 41, 5, 7, 0};
        run.rahu.day_15 = {16, 2, 3, 4, 5, 0};
        run.tib_day = 15;
        run.tib_month = 5;
        run.tib_year = 2000;
        run.west_year = 2000;
    }
    void TearDown() override { exchange_context({20, diagnostic_sink()}); }
    RunState run;
    // Standard input becomes a pipe that holds `keys` and then ends.
    void feed(const std::string& keys) { stdin_.feed(keys); }
    test_support::ScriptedStdin stdin_;
};

TEST_F(SearchEnd, ConfigurationNeedsAllFiveValues) {
    EXPECT_TRUE(search_configuration_met(run));
    int32_t* const parts[] = {&run.lunar.gza_dag[0], &run.lunar.gza_dag[1], &run.lunar.nyi_dag[0],
                              &run.lunar.nyi_dag[1], &run.rahu.day_15[0]};
    for (int32_t* v : parts) {
        ++*v;
        EXPECT_FALSE(search_configuration_met(run));
        --*v;
    }
    // The lower places do not take part.
    run.lunar.gza_dag[2] = 0;
    run.lunar.nyi_dag[4] = 0;
    run.rahu.day_15[1] = 59;
    EXPECT_TRUE(search_configuration_met(run));
}

TEST_F(SearchEnd, KeyAtThePause) {
    const struct {
        const char* keys;
        bool ends;
    } cases[] = {{"Ez", true}, {"ez", true}, {"Mz", false}, {"xz", false}, {"\x1bz", false}};
    for (const auto& c : cases) {
        arrange();
        feed(c.keys);
        EXPECT_EQ(search_pass_end(run), c.ends) << c.keys;
        EXPECT_EQ(read_key(), 'z') << "the pause takes exactly one key: " << c.keys;
        EXPECT_EQ(run.tib_month, 6);  // the month step is made either way
        EXPECT_EQ(run.tib_day, 15);
    }
}

TEST_F(SearchEnd, EndOfInputAtThePauseEndsTheRun) {
    feed("");
    EXPECT_TRUE(search_pass_end(run));
    EXPECT_EQ(read_key(), key_end);
}

TEST_F(SearchEnd, NoPauseWithoutTheConfiguration) {
    run.rahu.day_15[0] = 15;
    feed("E");
    EXPECT_FALSE(search_pass_end(run));
    EXPECT_EQ(read_key(), 'E');  // scripted keys are kept for a pause
}

TEST_F(SearchEnd, RunEndsAtTheStopYearAndAfterTheYear9999) {
    run.rahu.day_15[0] = 15;
    feed("");
    const struct {
        int32_t month, year, leap_pending, west_year;
        bool ends;
        int32_t next_month, next_year;
    } cases[] = {
        {5, 2000, 0, 1000, true, 6, 2000},     // a pass dated in the western year 1000
        {12, 9999, 0, 9999, true, 1, 10000},   // the month step leaves the range
        {12, 9999, 1, 9999, false, 12, 9999},  // the regular half of a doubled month 12 comes first
        {11, 9999, 0, 9999, false, 12, 9999}, {12, 9998, 0, 9998, false, 1, 9999},
    };
    for (const auto& c : cases) {
        run.tib_month = c.month;
        run.tib_year = c.year;
        run.leap_pending = c.leap_pending;
        run.west_year = c.west_year;
        EXPECT_EQ(search_pass_end(run), c.ends) << c.month << "/" << c.year;
        EXPECT_EQ(run.tib_month, c.next_month);
        EXPECT_EQ(run.tib_year, c.next_year);
    }
}

}  // namespace
