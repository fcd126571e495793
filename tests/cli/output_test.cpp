// SPDX-License-Identifier: MIT
// cli::Output into a file: bytes as given, the file whole or not at all.
#include "cli/output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "output/text_file.h"
#include "query/errors.h"
#include "testing/hooks.h"

using namespace tsurphu::output;

namespace {

namespace fs = std::filesystem;

// Checks what cli::Output leaves on disk after a commit, after being dropped without one, and
// after a failure. Each test gets its own temporary folder, writes through an Output there, then
// compares the target's bytes and the folder's whole listing. The listing matters as much as the
// bytes, since a leftover partial file would show only there. Tests of replacement first put
// "earlier" in the target, so an untouched file can be told from a truncated one.
class CliOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array, not a pointer to a
        // literal.
        char tmpl[] = "/tmp/cli-output-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        // Runs even when an assertion ends the test early, so the write limit set in one test does
        // not carry into the next.
        tsurphu::test_hooks::fail_writes_after(-1);
        fs::remove_all(dir_);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    // A missing file reads as "", the same as an empty one.
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names in the folder: a temporary file left behind shows here.
    std::string listing() const {
        std::string names;
        // The iteration order is unspecified, so an exact comparison is reliable only with at most
        // one entry.
        for (const auto& e : fs::directory_iterator(dir_))
            names += e.path().filename().string() + " ";
        return names;
    }
    fs::path dir_;
};

TEST_F(CliOutput, BytesGoOutAsGivenAndOnlyOnCommit) {
    const std::string p = path("out.json");
    {
        cli::Output out(p);
        out << "[1,\n2]\n";
        EXPECT_FALSE(fs::exists(p)) << "the file appears only when complete";
        EXPECT_EQ(out.name(), p);
        EXPECT_FALSE(out.to_terminal());
        out.commit();
    }
    EXPECT_EQ(read(p), "[1,\n2]\n") << "no CR LF conversion";
    EXPECT_EQ(listing(), "out.json ");
}

TEST_F(CliOutput, AnAbandonedFileLeavesTheEarlierOne) {
    const std::string p = path("out.csv");
    std::ofstream(p) << "earlier";
    {
        cli::Output out(p);
        out << "half";
    }  // an error elsewhere ended the command before commit
    EXPECT_EQ(read(p), "earlier");
    EXPECT_EQ(listing(), "out.csv ");
}

TEST_F(CliOutput, AFailedWriteIsAFailureNamingTheFileAndLeavesNothing) {
    const std::string p = path("big.json");
    std::ofstream(p) << "earlier";
    tsurphu::test_hooks::fail_writes_after(1000);  // a disk that fills up part-way
    // Declared outside the try, so it is still alive at the final checks: the cleanup must be done
    // by the time the failure is caught, not in the destructor.
    cli::Output out(p);
    // Eight blocks of 65536 bytes make 524288, far past the limit of 1000; the failure may come
    // from a write or from commit.
    const std::string block(1 << 16, 'x');
    try {
        for (int i = 0; i < 8; ++i) out << block;
        out.commit();
        FAIL() << "no failure";
    } catch (const query::failure& e) {
        EXPECT_EQ(std::string(e.what()), p + ": No space left on device");
    }
    EXPECT_EQ(read(p), "earlier");
    EXPECT_EQ(listing(), "big.json ");
}

TEST_F(CliOutput, FilesThatCannotBeCreated) {
    const std::string in_folder = path("sub");
    fs::create_directory(in_folder);
    struct Case {
        std::string path, reason;
    };
    const Case cases[] = {
        {in_folder, in_folder + ": Is a directory"},
        {path("missing/out.json"), path("missing/out.json") + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        try {
            cli::Output out(c.path);
            FAIL() << c.path;
        } catch (const query::failure& e) {
            EXPECT_EQ(std::string(e.what()), c.reason);
        }
    }
    EXPECT_EQ(listing(), "sub ");
}

TEST_F(CliOutput, DashAndEmptyMeanStandardOutput) {
    for (const char* p : {"", "-"}) {
        cli::Output out(p);
        EXPECT_EQ(out.name(), "standard output");
    }  // destroyed without commit: nothing written
    EXPECT_EQ(listing(), "");
}

}  // namespace
