// SPDX-License-Identifier: MIT
// report.dat on a disk that fills up: the explorer says so after the
// display and keeps going; nothing claims the display was copied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/console.h"
#include "app/explorer.h"
#include "arith/context.h"
#include "output/run_files.h"
#include "output/run_state.h"
#include "output/text_file.h"
#include "test_support.h"
#include "testing/hooks.h"

using namespace tsurphu::core;
using namespace tsurphu::app;
using namespace tsurphu::output;

namespace {

namespace fs = std::filesystem;

class ExplorerReport : public ::testing::Test {
  protected:
    void SetUp() override {
        exchange_context({20, diagnostic_sink()});
        load_epoch(run);
        start_ = fs::current_path();
        dir_ = test_support::scratch_root() / "tsurphu-explorer-report";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        tsurphu::test_hooks::fail_writes_after(-1);
        exchange_context({20, diagnostic_sink()});
        tsurphu::test_hooks::discard_run_files();
        fs::current_path(start_);
        fs::remove_all(dir_);
    }
    void feed(const std::string& keys) { stdin_.feed(keys); }
    test_support::ScriptedStdin stdin_;
    fs::path start_, dir_;
    RunState run;
};

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST_F(ExplorerReport, AReportThatCannotBeWrittenIsSaidSoEachTime) {
    // Two R's on a full disk, then a display that is not reported, then E.
    feed("1 1 2013\nrxrxxe");
    tsurphu::test_hooks::fail_writes_after(0);
    const std::string out = test_support::console_of([&] { calendar_cycle(run); });
    EXPECT_EQ(count_of(out, "Error writing target file!\n"), 2u);
    EXPECT_EQ(count_of(out, "Julian tithi time, mean: "), 4u);  // the explorer went on
    EXPECT_EQ(fs::file_size(dir_ / "report.dat"), 0u);

    // With room on the disk, the same R is written and nothing is said.
    tsurphu::test_hooks::fail_writes_after(-1);
    exchange_context({20, diagnostic_sink()});
    tsurphu::test_hooks::discard_run_files();
    load_epoch(run);
    feed("1 1 2013\nre");
    const std::string fine = test_support::console_of([&] { calendar_cycle(run); });
    EXPECT_EQ(count_of(fine, "Error writing target file!\n"), 0u);
    tsurphu::test_hooks::discard_run_files();  // closes report.dat
    EXPECT_GT(fs::file_size(dir_ / "report.dat"), 0u);
}

TEST_F(ExplorerReport, ADiskThatFillsInADisplayKeepsOnlyWholeDisplays) {
    // The size of one display, written with room on the disk.
    feed("1 1 2013\nre");
    test_support::console_of([&] { calendar_cycle(run); });
    tsurphu::test_hooks::discard_run_files();
    const auto one = fs::file_size(dir_ / "report.dat");
    ASSERT_GT(one, 100u);

    // Room for the first display and part of the second: the second is taken
    // back whole; once there is room again, the third is written.
    for (const auto room : {one / 2, one + one / 2, one + 1, 2 * one - 1}) {
        SCOPED_TRACE(room);
        exchange_context({20, diagnostic_sink()});
        load_epoch(run);
        tsurphu::test_hooks::fail_writes_after(static_cast<long long>(room));
        feed("1 1 2013\nrxrxe");
        const std::string out = test_support::console_of([&] { calendar_cycle(run); });
        const auto kept = fs::file_size(dir_ / "report.dat");
        EXPECT_EQ(kept % one, 0u) << "a display cut in the middle";
        EXPECT_EQ(kept, room / one * one);
        EXPECT_EQ(count_of(out, "Error writing target file!\n"), 2u - room / one);
        tsurphu::test_hooks::fail_writes_after(-1);
        feed("1 1 2013\nre");
        test_support::console_of([&] { calendar_cycle(run); });
        tsurphu::test_hooks::discard_run_files();
        EXPECT_EQ(fs::file_size(dir_ / "report.dat"), kept + one);
    }
}

}  // namespace
