// SPDX-License-Identifier: MIT
// The calendar years on worker threads against the same years on one:
// the same files, the same hooks and messages in the same order, the same
// context afterwards; a run that fails leaves whole files of the first
// years only.  Built into the thread test program, so that it also runs
// under ThreadSanitizer.
#include "output/calendar_years.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "arith/context.h"
#include "arith/diagnostics.h"
#include "output/run_state.h"
#include "output/text_file.h"
#include "output/worker_count.h"
#include "testing/hooks.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> files_in(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        files[e.path().filename().string()] = s.str();
    }
    return files;
}

// Everything the calling thread is shown, in order, as one text.
class Log final : public DiagnosticSink {
  public:
    void message(std::string_view text) override { text_.append("message ").append(text) += '\n'; }
    void wait_key() override { text_ += "key\n"; }
    void year(int32_t y) { text_ += "year " + std::to_string(y) + '\n'; }
    void heading(std::string_view h) { text_.append("heading ").append(h) += '\n'; }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

struct YearsRun {
    CalendarYearsResult result;
    std::string log;
    std::map<std::string, std::string> files;
    CalcContext after;  // the sink left out
    RunState state;     // as the run left it
};

class CalendarYearsOnThreads : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tsurphu-years-" + std::to_string(::getpid())) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start_ = {};
        load_epoch(state_);
    }
    void TearDown() override {
        tsurphu::test_hooks::fail_writes_after(-1);
        if (!HasFailure()) fs::remove_all(dir_.parent_path());
    }

    // The years from..to written into folder `name` by `workers` threads,
    // from the context `start_`.
    YearsRun run(const std::string& name, int32_t from, int32_t to, int workers,
                 long long fail_after = -1) {
        const fs::path folder = dir_ / name;
        fs::create_directories(folder);
        Log log;
        CalcContext start = start_;
        start.sink = &log;
        const CalcContext saved = exchange_context(start);
        CalendarYearHooks hooks;
        hooks.before_year = [&](int32_t y) { log.year(y); };
        hooks.on_heading = [&](std::string_view h) { log.heading(h); };
        tsurphu::test_hooks::fail_writes_after(fail_after);
        YearsRun r;
        r.state = state_;
        r.result = write_calendar_years(r.state, from, to, folder.string(), hooks, workers);
        tsurphu::test_hooks::fail_writes_after(-1);
        r.after = exchange_context(saved);
        r.after.sink = nullptr;
        r.log = log.text();
        r.files = files_in(folder);
        return r;
    }

    fs::path dir_;
    CalcContext start_;
    RunState state_;
};

void expect_same(const YearsRun& a, const YearsRun& b) {
    EXPECT_EQ(a.result.result, b.result.result);
    EXPECT_EQ(a.result.year, b.result.year);
    EXPECT_EQ(a.log, b.log);
    EXPECT_TRUE(a.files == b.files) << a.files.size() << " and " << b.files.size() << " files";
    EXPECT_TRUE(a.after == b.after);
    EXPECT_TRUE(a.state == b.state);
    EXPECT_EQ(a.after.highest_figure, b.after.highest_figure);
}

TEST_F(CalendarYearsOnThreads, ThreadsWriteWhatOneThreadWrites) {
    // Doubled months (1854, 1857) and the end of the range.
    for (const auto& [from, to] : {std::pair{1853, 1880}, {9990, 9999}}) {
        SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
        const YearsRun one = run("one", from, to, 1);
        ASSERT_EQ(one.result.result, WriteResult::ok);
        ASSERT_EQ(one.files.size(), static_cast<size_t>(to - from + 1));
        EXPECT_NE(one.log.find("heading Tibetan Lunar Month: 12 - "), std::string::npos);
        for (const int workers : {2, 3, max_workers}) {
            SCOPED_TRACE(std::to_string(workers) + " workers");
            const std::string name = std::to_string(workers) + "-workers";
            expect_same(run(name, from, to, workers), one);
        }
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
}

TEST_F(CalendarYearsOnThreads, MessagesComeInYearOrder) {
    // The weekday of general day 0 three days back: the general day
    // routine reports the disagreement with the true weekday on every day.
    state_.epoch.gza_offset = (state_.epoch.gza_offset + 4) % 7;
    const YearsRun one = run("one", 2010, 2021, 1);
    ASSERT_NE(one.log.find("message \nERROR IN GENERAL DAY ROUTINE"), std::string::npos);
    expect_same(run("four", 2010, 2021, 4), one);
}

TEST_F(CalendarYearsOnThreads, AFullDiskLeavesWholeFilesOfTheFirstYears) {
    const YearsRun whole = run("whole", 2000, 2039, 1);
    ASSERT_EQ(whole.result.result, WriteResult::ok);
    size_t bytes = 0;
    for (const auto& [name, text] : whole.files) bytes += text.size();
    for (const double part : {0.0, 0.3, 0.77}) {
        SCOPED_TRACE(part);
        const auto budget = static_cast<long long>(part * static_cast<double>(bytes));
        const YearsRun r = run("full-" + std::to_string(budget), 2000, 2039, 4, budget);
        ASSERT_EQ(r.result.result, WriteResult::write_failed);
        EXPECT_EQ(r.result.err, ENOSPC);
        // Which year meets the full disk depends on the workers' pace;
        // every year before it is there whole, nothing else.
        const int32_t failed = r.result.year;
        ASSERT_GE(failed, 2000);
        ASSERT_LE(failed, 2039);
        EXPECT_EQ(r.files.size(), static_cast<size_t>(failed - 2000));
        for (const auto& [name, text] : r.files) {
            ASSERT_TRUE(whole.files.contains(name)) << name;
            EXPECT_TRUE(text == whole.files.at(name)) << name;
            EXPECT_LT(name, "ts_" + std::to_string(failed) + ".txt");
        }
        // Shown up to the end of the failed year, as one thread shows it.
        const std::string shown_to = "year " + std::to_string(failed + 1) + "\n";
        const size_t cut = whole.log.find(shown_to);
        EXPECT_EQ(r.log, whole.log.substr(0, cut));
    }
}

TEST_F(CalendarYearsOnThreads, AFileThatCannotBeMadeEndsTheRunThere) {
    const YearsRun whole = run("whole", 1990, 2009, 1);
    YearsRun single;
    for (const int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        const std::string name = "blocked-" + std::to_string(workers);
        fs::create_directories(dir_ / name / "ts_1996.txt");  // a folder in the way
        const YearsRun r = run(name, 1990, 2009, workers);
        EXPECT_EQ(r.result.result, WriteResult::open_failed);
        EXPECT_EQ(r.result.year, 1996);
        EXPECT_EQ(r.files.size(), 7u);  // 1990..1995 and the folder
        for (int32_t y = 1990; y < 1996; ++y) {
            const std::string file = "ts_" + std::to_string(y) + ".txt";
            EXPECT_TRUE(r.files.contains(file) && r.files.at(file) == whole.files.at(file)) << y;
        }
        if (workers == 1) {
            single = r;
        } else {
            expect_same(r, single);
        }
    }
}

TEST(WorkerCount, QuotaTexts) {
    const std::pair<const char*, int> cases[] = {
        {"max 100000", 0},   {"200000 100000", 2}, {"150000 100000", 2},
        {"50000 100000", 1}, {"100000", 0},        {"", 0},
        {"x 100000", 0},     {"100000 0", 0},      {"800000 100000", 8},
        {"-1 100000", 0},
        // A quota near the top of its type: no overflow in the rounding.
        {"9223372036854775807 100000", 1 << 20}, {"9223372036854775807 9223372036854775807", 1},
        {"100000 9223372036854775807", 1},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(quota_processors(text), want) << text;
}

TEST(WorkerCount, TheEnvironmentDecides) {
    const char* const saved = std::getenv("TSURPHU_JOBS");
    const std::string keep = saved ? saved : "";
    // TSURPHU_JOBS, the caller's most, the count.
    const std::tuple<const char*, int, int> cases[] = {
        {"1", max_workers, 1}, {"3", max_workers, 3}, {"64", max_workers, max_workers},
        {"64", 256, 64},       {"5", 4, 4},           {"2", 0, 1},
    };
    for (const auto& [text, most, want] : cases) {
        ::setenv("TSURPHU_JOBS", text, 1);
        EXPECT_EQ(worker_count(most), want) << text << " at most " << most;
    }
    for (const char* text : {"0", "two", "", "-2"}) {
        ::setenv("TSURPHU_JOBS", text, 1);
        const int n = worker_count();  // the machine's count
        EXPECT_TRUE(n >= 1 && n <= max_workers) << text;
        EXPECT_EQ(worker_count(1), 1) << text;
    }
    if (saved)
        ::setenv("TSURPHU_JOBS", keep.c_str(), 1);
    else
        ::unsetenv("TSURPHU_JOBS");
}

}  // namespace
