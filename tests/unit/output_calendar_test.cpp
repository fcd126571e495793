// SPDX-License-Identifier: MIT
// The calendar writer and the New Year list inside the process: computing
// each lunar day once gives the bytes, messages, state and highest figure
// of computing d, d - 1 and d for every entry; a write that fails leaves
// the earlier file as it was and says so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/console.h"
#include "app/file_dialogues.h"
#include "arith/context.h"
#include "arith/figures.h"
#include "engine/civil_day.h"
#include "engine/mean.h"
#include "engine/true_day.h"
#include "names/name_tables.h"
#include "output/calendar_file.h"
#include "output/day_entries.h"
#include "output/new_years.h"
#include "output/run_files.h"
#include "output/run_state.h"
#include "test_support.h"
#include "testing/hooks.h"

using namespace tsurphu::core;
using namespace tsurphu::app;
using namespace tsurphu::output;

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
    return test_support::read_bytes(p.string());
}

// Every file in a folder, by name.
std::map<std::string, std::string> files_in(const fs::path& dir) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(dir)) m[e.path().filename()] = read_all(e.path());
    return m;
}

class OutputCalendar : public ::testing::Test {
  protected:
    void SetUp() override {
        exchange_context({20, diagnostic_sink()});
        load_epoch(run);
        saved_stdin_ = dup(0);
        ASSERT_GE(saved_stdin_, 0);
        saved_dir_ = fs::current_path();
        dir_ = test_support::scratch_root() / "tsurphu-output-calendar" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::current_path(saved_dir_);
        dup2(saved_stdin_, 0);
        close(saved_stdin_);
        con_reopen_input();
        tsurphu::test_hooks::set_day_reuse(true);
        tsurphu::test_hooks::fail_writes_after(-1);
        exchange_context({20, diagnostic_sink()});
        tsurphu::test_hooks::discard_run_files();
        fs::remove_all(dir_);
    }

    // Runs a dialogue in `folder` with `input` on standard input; returns
    // what it wrote on the console.
    template <class F>
    std::string dialogue(const fs::path& folder, const std::string& input, F fn) {
        fs::create_directories(folder);
        const fs::path in = dir_ / ".stdin";
        {
            std::ofstream f(in, std::ios::binary);
            f << input;
        }
        const int fd = open(in.c_str(), O_RDONLY);
        EXPECT_GE(fd, 0);
        dup2(fd, 0);
        close(fd);
        con_reopen_input();
        fs::current_path(folder);
        con_flush();
        testing::internal::CaptureStdout();
        fn();
        con_flush();
        const std::string out = testing::internal::GetCapturedStdout();
        fs::current_path(saved_dir_);
        return out;
    }

    int saved_stdin_ = -1;
    fs::path saved_dir_;
    fs::path dir_;
    RunState run;
};

// One calendar run from a fresh state, with or without reuse.
struct CalendarRun {
    std::string console;
    std::map<std::string, std::string> files;
    RunState state;
    int figure;
};

TEST_F(OutputCalendar, EachDayOnceMatchesTheLiteralSequence) {
    // Spans with doubled months (1854 month 5, 1857 month 1) and the end of
    // the supported range.
    const std::pair<const char*, size_t> spans[] = {
        {"1853\n1880\n", 28}, {"2010\n2014\n", 5}, {"9995\n9999\n", 5}};
    for (const auto& [years, count] : spans) {
        CalendarRun runs[2];
        for (int literal = 0; literal < 2; ++literal) {
            exchange_context({20, diagnostic_sink()});
            run = RunState{};
            load_epoch(run);
            tsurphu::test_hooks::set_day_reuse(literal == 0);
            const fs::path folder = dir_ / (literal ? "literal" : "reuse");
            fs::remove_all(folder);
            runs[literal].console = dialogue(folder, years, [&] { print_calendar(run); });
            runs[literal].files = files_in(folder);
            runs[literal].state = run;
            runs[literal].figure = highest_figure;
        }
        EXPECT_EQ(runs[0].console, runs[1].console) << years;
        EXPECT_EQ(runs[0].files.size(), count) << years;
        EXPECT_EQ(runs[1].files.size(), count) << years;
        EXPECT_NE(runs[0].console.find("Tibetan Lunar Month: 12 - "), std::string::npos);
        EXPECT_TRUE(runs[0].files == runs[1].files) << years;
        EXPECT_TRUE(runs[0].state == runs[1].state) << years;
        EXPECT_EQ(runs[0].figure, runs[1].figure) << years;
        EXPECT_EQ(runs[0].state.tib_day, 30);
    }
}

TEST_F(OutputCalendar, AMonthWithEngineMessagesComesOutAsTheLiteralSequence) {
    // A mean weekday three days off the lunation: the general day
    // routine reports the disagreement on the days it meets it.
    run.tib_year = 2013;
    run.tib_month = 1;
    prepare_month(run);
    run.gza_dru[0] = (run.gza_dru[0] + 3) % 7;
    const RunState start = run;
    const int start_figure = highest_figure;

    // Which lunar days print, each computed once; in place of day 0, the
    // last lunar day of the month before, computed with its own means.
    std::map<int, std::string> message_of;
    for (int d = 0; d <= 30; ++d) {
        testing::internal::CaptureStdout();
        if (d == 0)
            day_before_month(run.epoch, month_start_of(run));
        else
            calc_lunar_day(run, d);
        con_flush();
        message_of[d] = testing::internal::GetCapturedStdout();
    }
    run = start;
    std::string want;  // d, the lunar day before, d for every entry
    for (int d = 1; d <= 30; ++d) want += message_of[d] + message_of[d - 1] + message_of[d];
    ASSERT_NE(want.find("ERROR IN GENERAL DAY ROUTINE"), std::string::npos);

    std::string console[2], file[2];
    RunState state[2];
    int figure[2];
    for (int literal = 0; literal < 2; ++literal) {
        run = start;
        highest_figure = start_figure;
        tsurphu::test_hooks::set_day_reuse(literal == 0);
        const fs::path path = dir_ / (literal ? "literal.txt" : "reuse.txt");
        ASSERT_TRUE(out_file.create_replacing(path.c_str()));
        testing::internal::CaptureStdout();
        write_day_entries(run, 1, false);
        con_flush();
        console[literal] = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(out_file.commit());
        file[literal] = read_all(path);
        state[literal] = run;
        figure[literal] = highest_figure;
    }
    EXPECT_EQ(console[0], want);
    EXPECT_EQ(console[1], want);
    EXPECT_TRUE(file[0] == file[1]);
    EXPECT_TRUE(state[0] == state[1]);
    EXPECT_EQ(figure[0], figure[1]);
}

TEST_F(OutputCalendar, AFailedWriteKeepsTheEarlierCalendar) {
    const fs::path folder = dir_ / "run";
    fs::create_directories(folder);
    {
        std::ofstream f(folder / "ts_2013.txt", std::ios::binary);
        f << "earlier calendar";
    }
    for (long long budget : {0LL, 30000LL}) {
        tsurphu::test_hooks::fail_writes_after(budget);
        const std::string out = dialogue(folder, "2013\n2014\nk", [&] { print_calendar(run); });
        tsurphu::test_hooks::fail_writes_after(-1);
        // The failure ends the run after one key: 2014 is not begun.
        const std::string tail = "Error writing target file!\n";
        ASSERT_GE(out.size(), tail.size());
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << budget;
        EXPECT_EQ(out.find("Error writing"), out.size() - tail.size()) << budget;
        EXPECT_EQ(read_key(), key_end) << "the key after the message was read";
        const auto files = files_in(folder);
        ASSERT_EQ(files.size(), 1u) << budget;
        EXPECT_EQ(files.at("ts_2013.txt"), "earlier calendar");
    }
}

TEST_F(OutputCalendar, AFailedWriteKeepsTheEarlierList) {
    const fs::path folder = dir_ / "run";
    fs::create_directories(folder);
    {
        std::ofstream f(folder / "years.dat", std::ios::binary);
        f << "earlier list";
    }
    tsurphu::test_hooks::fail_writes_after(0);
    const std::string out = dialogue(folder, "1990\n2000\nk", [&] { calc_new_years(run); });
    tsurphu::test_hooks::fail_writes_after(-1);
    const std::string tail = "Month = 12, Year = 1999\nError writing target file!\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(read_key(), key_end);
    const auto files = files_in(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.at("years.dat"), "earlier list");
}

}  // namespace
