// SPDX-License-Identifier: MIT
// Menu item 2 and `tsurphu calendar` on one thread and on several
// (TSURPHU_JOBS): the same console, the same files, byte for byte.
#include <string>

#include "e2e/harness.h"

namespace {

// Runs `command` (the program's arguments, or "" for the menu) with
// `input` in folder `dir` (made if need be) with TSURPHU_JOBS set to `jobs`
// ("" to leave it unset); standard error is taken into the run's output
// after standard output, and the files are those under `dir`.
e2e::Run run_with_jobs(const e2e::fs::path& dir, const std::string& jobs,
                       const std::string& command, const std::string& input) {
    e2e::fs::create_directories(dir);
    e2e::write_file(dir / ".stdin", input);
    const std::string env = jobs.empty() ? "unset TSURPHU_JOBS; " : "TSURPHU_JOBS=" + jobs + " ";
    const std::string cmd = "cd '" + dir.string() + "' && " + env + "'" TSURPHU_BIN "' " + command +
                            " < .stdin > .stdout 2> .stderr";
    const int rc = std::system(cmd.c_str());
    e2e::Run r;
    r.dir = dir;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = e2e::read_file(dir / ".stdout") + "--- stderr\n" + e2e::read_file(dir / ".stderr");
    for (const auto& e : e2e::fs::recursive_directory_iterator(dir)) {
        const std::string rel = e2e::fs::relative(e.path(), dir).string();
        if (rel[0] != '.' && e.is_regular_file()) r.files[rel] = e2e::read_file(e.path());
    }
    return r;
}

void expect_same(const e2e::Run& a, const e2e::Run& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.files.size(), b.files.size());
    EXPECT_TRUE(a.files == b.files);
}

TEST(ParallelYears, TheMenuWritesWhatOneThreadWrites) {
    // Two runs in one: a finish year before the start gives the first year
    // alone; the last reaches the end of the range.
    const std::string input = "2\n1853\n1900\n2\n2013\n2000\n2\n9980\n9999\n9\n";
    const e2e::fs::path base = e2e::fresh_dir();
    const e2e::Run one = run_with_jobs(base / "one", "1", "", input);
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(one.files.size(), 48u + 1 + 20);
    ASSERT_NE(one.out.find("Highest figures used: "), std::string::npos);
    expect_same(run_with_jobs(base / "eight", "8", "", input), one);
    expect_same(run_with_jobs(base / "default", "", "", input), one);
    e2e::fs::remove_all(base);
}

TEST(ParallelYears, TheCommandWritesWhatOneThreadWrites) {
    const e2e::fs::path base = e2e::fresh_dir();
    const std::string command = "calendar 1990 2040 --dir out";
    // A folder where the file of 2001 belongs ends the run there, with the
    // files of 1990..2000 and the folder's name in the message.
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        e2e::Run runs[2];
        const char* const jobs[] = {"1", "4"};
        for (int i = 0; i < 2; ++i) {
            const e2e::fs::path dir = base / (std::to_string(blocked) + "-" + jobs[i]);
            e2e::fs::create_directories(dir / (blocked ? "out/ts_2001.txt" : "out"));
            runs[i] = run_with_jobs(dir, jobs[i], command, "");
        }
        EXPECT_EQ(runs[0].status, blocked ? 1 : 0);
        EXPECT_EQ(runs[0].files.size(), blocked ? 11u : 51u);
        if (blocked) {
            EXPECT_NE(runs[0].out.find("ts_2001.txt"), std::string::npos) << runs[0].out;
        }
        expect_same(runs[1], runs[0]);
    }
    e2e::fs::remove_all(base);
}

}  // namespace
