// SPDX-License-Identifier: MIT
// Output text files: CR LF line ends, whole files that appear only when
// complete, failures that leave an earlier file as it was, and no
// temporary file left by a run that a signal ends.  Replacing files are
// tried both ways they can be written: unnamed until committed (where the
// system allows) and under a temporary name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/signals.h"
#include "output/text_file.h"
#include "test_support.h"
#include "testing/hooks.h"

using namespace tsurphu::app;
using namespace tsurphu::output;

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
    return test_support::read_bytes(p.string());
}

class OutputTextFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::scratch_root() / "tsurphu-text-file" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        tsurphu::test_hooks::fail_writes_after(-1);
        tsurphu::test_hooks::use_unnamed_files(true);
        fs::remove_all(dir_);
    }
    // Runs `check` once for each way of writing a replacing file, in an
    // emptied folder; its argument says whether the file is expected to be
    // unnamed until committed.  With the test hook on (the default), that
    // is where this folder allows unnamed files, judged here on its own;
    // where it does not, the writer must fall back to a temporary name.
    void each_way(const std::function<void(bool unnamed)>& check) {
        for (const bool hook_on : {true, false}) {
            SCOPED_TRACE(hook_on ? "unnamed files allowed" : "temporary names only");
            fs::remove_all(dir_);
            fs::create_directories(dir_);
            tsurphu::test_hooks::use_unnamed_files(hook_on);
            check(hook_on && unnamed_files_work());
        }
        tsurphu::test_hooks::use_unnamed_files(true);
    }
    bool unnamed_files_work() const {
        const int fd = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY, 0600);
        if (fd < 0) return false;
        const bool named_through_proc =
            ::access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) == 0;
        ::close(fd);
        return named_through_proc;
    }
    // Names in the folder, sorted.
    std::string listing() const {
        std::string s;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        for (const auto& n : names) s += n + " ";
        return s;
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(OutputTextFile, LineEndsBecomeCarriageReturnLineFeed) {
    TextFile f;
    ASSERT_TRUE(f.create_replacing(path("a.txt").c_str()));
    f.write("one\ntwo");
    f.write("\n\nthree");
    f.write_line(" four");
    f.write_line("five\nsix");
    f.printf("%s=%ld\n", "n", -12L);
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(read_all(dir_ / "a.txt"), "one\r\ntwo\r\n\r\nthree four\r\nfive\r\nsix\r\nn=-12\r\n");
}

TEST_F(OutputTextFile, LongerThanTheBuffer) {
    // Lines of every length past the 128 KiB block, so that line ends fall
    // on both sides of each block boundary.
    std::string want;
    TextFile f;
    ASSERT_TRUE(f.create_replacing(path("big.txt").c_str()));
    for (int i = 0; i < 3000; ++i) {
        const std::string line(static_cast<size_t>(i % 97), static_cast<char>('a' + i % 26));
        if (i % 3 == 0) {
            f.write_line(line);
        } else {
            f.write(line + "\n");
        }
        want += line + "\r\n";
    }
    const std::string block(200000, 'x');  // one write larger than the buffer
    f.write(block);
    want += block;
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(read_all(dir_ / "big.txt"), want);
}

// Blocks built straight in the buffer keep the bytes end_block counts and
// no more, on both sides of each flush of the 128 KiB buffer; a block
// larger than the buffer is refused.
TEST_F(OutputTextFile, BlocksBuiltInPlace) {
    std::string want;
    TextFile f;
    ASSERT_TRUE(f.create_replacing(path("blocks.txt").c_str()));
    for (int i = 0; i < 3000; ++i) {
        const size_t room = 40 + static_cast<size_t>(i % 211);
        char* const at = f.begin_block(room);
        ASSERT_NE(at, nullptr);
        std::memset(at, '#', room);  // the room past the kept bytes is dropped
        const std::string text(room / 2, static_cast<char>('a' + i % 26));
        std::memcpy(at, text.data(), text.size());
        f.end_block(text.size());
        want += text;
        if (i % 5 == 0) {
            f.write_line("");
            want += "\r\n";
        }
    }
    EXPECT_EQ(f.begin_block(1 << 18), nullptr);
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(read_all(dir_ / "blocks.txt"), want);
}

// Unnamed, the file has no name at all until committed; else only its
// temporary name.  Either way a new file gets the mode of a plain create,
// 0666 less the umask, and a file that replaces another keeps its mode.
TEST_F(OutputTextFile, TheFileAppearsOnlyWhenCommitted) {
    const mode_t saved_mask = ::umask(0);
    for (const mode_t mask : {022, 027, 0}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        ::umask(mask);
        each_way([&](bool unnamed) {
            TextFile f;
            ASSERT_TRUE(f.create_replacing(path("ts_1990.txt").c_str()));
            f.write("complete\n");
            ASSERT_TRUE(f.flush());
            if (unnamed) {
                EXPECT_EQ(listing(), "");
            } else {
                EXPECT_EQ(listing().rfind("ts_1990.txt.tmp-", 0), 0u) << listing();
                EXPECT_EQ(listing().find(' '), listing().size() - 1) << "one name";
            }
            ASSERT_TRUE(f.commit());
            EXPECT_EQ(listing(), "ts_1990.txt ");
            EXPECT_EQ(read_all(dir_ / "ts_1990.txt"), "complete\r\n");
            struct stat st;
            ASSERT_EQ(::stat(path("ts_1990.txt").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

            // Over an earlier file, which stays until the commit.
            ASSERT_EQ(::chmod(path("ts_1990.txt").c_str(), 0600), 0);
            ASSERT_TRUE(f.create_replacing(path("ts_1990.txt").c_str()));
            f.write("replaced\n");
            ASSERT_TRUE(f.flush());
            if (unnamed) {
                EXPECT_EQ(listing(), "ts_1990.txt ");
            }
            EXPECT_EQ(read_all(dir_ / "ts_1990.txt"), "complete\r\n");
            ASSERT_TRUE(f.commit());
            EXPECT_EQ(listing(), "ts_1990.txt ");
            EXPECT_EQ(read_all(dir_ / "ts_1990.txt"), "replaced\r\n");
            ASSERT_EQ(::stat(path("ts_1990.txt").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
            ASSERT_EQ(::unlink(path("ts_1990.txt").c_str()), 0);
        });
    }
    ::umask(saved_mask);
}

TEST_F(OutputTextFile, AFailedWriteKeepsTheEarlierFile) {
    each_way([&](bool) {
        {
            TextFile f;
            ASSERT_TRUE(f.create_replacing(path("ts_2013.txt").c_str()));
            f.write("earlier\n");
            ASSERT_TRUE(f.commit());
        }
        for (long long budget : {0LL, 1LL, 70000LL}) {
            tsurphu::test_hooks::fail_writes_after(budget);
            TextFile f;
            ASSERT_TRUE(f.create_replacing(path("ts_2013.txt").c_str()));
            for (int i = 0; i < 20000; ++i) f.write("a line of the new calendar\n");
            EXPECT_FALSE(f.ok()) << budget;
            EXPECT_FALSE(f.commit()) << budget;
            EXPECT_EQ(listing(), "ts_2013.txt ") << budget;
            EXPECT_EQ(read_all(dir_ / "ts_2013.txt"), "earlier\r\n") << budget;
            tsurphu::test_hooks::fail_writes_after(-1);
        }
    });
}

TEST_F(OutputTextFile, AFailureInTheLastBlockIsReportedByCommit) {
    each_way([&](bool) {
        tsurphu::test_hooks::fail_writes_after(5);
        TextFile f;
        ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
        f.write("short\n");  // still in the buffer: the failure comes at the flush
        EXPECT_TRUE(f.ok());
        EXPECT_FALSE(f.commit());
        EXPECT_EQ(listing(), "");
        tsurphu::test_hooks::fail_writes_after(-1);
    });
}

// The folder removed before the commit: nothing can be put in place, and
// nothing appears.
TEST_F(OutputTextFile, AFolderRemovedBeforeTheCommit) {
    each_way([&](bool) {
        const fs::path sub = dir_ / "sub";
        fs::create_directory(sub);
        TextFile f;
        ASSERT_TRUE(f.create_replacing((sub / "years.dat").c_str()));
        f.write("list\n");
        ASSERT_TRUE(f.flush());
        fs::remove_all(sub);
        EXPECT_FALSE(f.commit());
        EXPECT_EQ(listing(), "");
    });
}

TEST_F(OutputTextFile, DiscardLeavesNoTrace) {
    each_way([&](bool) {
        {
            TextFile f;
            ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
            f.write("kept\n");
            ASSERT_TRUE(f.commit());
        }
        {
            TextFile f;
            ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
            f.write("dropped\n");
            f.discard();
            EXPECT_FALSE(f.is_open());
        }
        {
            TextFile f;  // destroyed while open: discarded too
            ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
            f.write("dropped\n");
        }
        EXPECT_EQ(listing(), "years.dat ");
        EXPECT_EQ(read_all(dir_ / "years.dat"), "kept\r\n");
    });
}

TEST_F(OutputTextFile, ANameThatCannotBeCreated) {
    fs::create_directory(dir_ / "ts_1990.txt");  // a folder in the way (stops root too)
    TextFile f;
    EXPECT_FALSE(f.create_replacing(path("ts_1990.txt").c_str()));
    EXPECT_FALSE(f.is_open());
    EXPECT_FALSE(f.commit());
    EXPECT_FALSE(f.create_replacing(path("no-such-folder/ts_1990.txt").c_str()));
    EXPECT_EQ(listing(), "ts_1990.txt ");
    EXPECT_TRUE(fs::is_empty(dir_ / "ts_1990.txt"));
}

TEST_F(OutputTextFile, DirectFilesAreWrittenInPlace) {
    TextFile f;
    ASSERT_TRUE(f.create_direct(path("report.dat").c_str()));
    f.write("line\n");
    ASSERT_TRUE(f.flush());
    EXPECT_EQ(read_all(dir_ / "report.dat"), "line\r\n");
    EXPECT_TRUE(f.commit());
    EXPECT_EQ(listing(), "report.dat ");
}

// Two files of the same name at once get temporary names of their own
// (unnamed, none at all); the one committed last is the one that stays.
TEST_F(OutputTextFile, TwoTemporaryFilesOfOneName) {
    each_way([&](bool unnamed) {
        TextFile first, second;
        ASSERT_TRUE(first.create_replacing(path("ts_1990.txt").c_str()));
        ASSERT_TRUE(second.create_replacing(path("ts_1990.txt").c_str()));
        first.write("first\n");
        second.write("second\n");
        ASSERT_TRUE(first.flush());
        ASSERT_TRUE(second.flush());
        const std::string temps = listing();
        if (unnamed) {
            EXPECT_EQ(temps, "");
        } else {
            EXPECT_EQ(temps.find("ts_1990.txt.tmp-"), 0u) << temps;
            EXPECT_NE(temps.find(" ts_1990.txt.tmp-"), std::string::npos) << "two names: " << temps;
        }
        ASSERT_TRUE(first.commit());
        ASSERT_TRUE(second.commit());
        EXPECT_EQ(listing(), "ts_1990.txt ");
        EXPECT_EQ(read_all(dir_ / "ts_1990.txt"), "second\r\n");
    });
}

// A temporary name that is taken (left by an earlier process of the same
// number) is passed over, and the file there is left alone.  An unnamed
// file takes a temporary name only to replace an earlier file.
TEST_F(OutputTextFile, ATakenTemporaryNameIsPassedOver) {
    each_way([&](bool unnamed) {
        {
            TextFile f;
            ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
            f.write("earlier\n");
            ASSERT_TRUE(f.commit());
        }
        // The name the next create would take, seen on a named one.
        TextFile f;
        tsurphu::test_hooks::use_unnamed_files(false);
        ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
        tsurphu::test_hooks::use_unnamed_files(unnamed);
        std::string temp = listing();  // "years.dat years.dat.tmp-PID-N "
        f.discard();
        temp = temp.substr(temp.find(' ') + 1);
        temp.pop_back();
        const size_t dash = temp.rfind('-');
        ASSERT_EQ(temp.rfind("years.dat.tmp-", 0), 0u) << temp;
        const std::string next =
            temp.substr(0, dash + 1) + std::to_string(std::stoul(temp.substr(dash + 1)) + 1);
        {
            std::ofstream taken(dir_ / next, std::ios::binary);
            taken << "someone else's";
        }
        ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
        f.write("list\n");
        ASSERT_TRUE(f.commit());
        EXPECT_EQ(read_all(dir_ / "years.dat"), "list\r\n");
        EXPECT_EQ(read_all(dir_ / next), "someone else's");
        EXPECT_EQ(listing(), "years.dat " + next + " ");
    });
}

// A signal that ends the program while a file is written leaves the
// folder as it was: a handler removes a temporary name; an unnamed file
// goes with the process even on SIGKILL, which nothing can catch.
TEST_F(OutputTextFile, ASignalWhileWritingLeavesTheFolderAsItWas) {
    each_way([&](bool unnamed) {
        for (const int sig : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
            SCOPED_TRACE("signal " + std::to_string(sig));
            if (sig == SIGKILL && !unnamed) continue;  // its temporary name stays
            {
                TextFile earlier;
                ASSERT_TRUE(earlier.create_replacing(path("years.dat").c_str()));
                earlier.write("earlier\n");
                ASSERT_TRUE(earlier.commit());
            }
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::signal(sig, SIG_DFL);
                watch_ending_signals();
                TextFile f;
                if (!f.create_replacing(path("years.dat").c_str())) ::_exit(3);
                for (int i = 0; i < 20000; ++i) f.write("a line of the new list\n");
                if (!f.flush()) ::_exit(4);
                ::raise(sig);
                ::_exit(5);
            }
            ASSERT_GT(pid, 0);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
            EXPECT_EQ(listing(), "years.dat ");
            EXPECT_EQ(read_all(dir_ / "years.dat"), "earlier\r\n");
        }
    });
}

}  // namespace
