// Output text files: CR LF line ends, whole files that appear only when
// complete, and failures that leave an earlier file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "output/text_file.h"
#include "test_support.h"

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
        TextFile::fail_writes_after(-1);
        fs::remove_all(dir_);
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

TEST_F(OutputTextFile, TheFileAppearsOnlyWhenCommitted) {
    TextFile f;
    ASSERT_TRUE(f.create_replacing(path("ts_1990.txt").c_str()));
    f.write("complete\n");
    ASSERT_TRUE(f.flush());
    EXPECT_FALSE(fs::exists(dir_ / "ts_1990.txt"));
    EXPECT_EQ(listing().rfind("ts_1990.txt.tmp-", 0), 0u) << listing();
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(listing(), "ts_1990.txt ");
    EXPECT_EQ(read_all(dir_ / "ts_1990.txt"), "complete\r\n");
    // Mode of a plain create: 0666 less the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st;
    ASSERT_EQ(::stat(path("ts_1990.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST_F(OutputTextFile, AFailedWriteKeepsTheEarlierFile) {
    {
        TextFile f;
        ASSERT_TRUE(f.create_replacing(path("ts_2013.txt").c_str()));
        f.write("earlier\n");
        ASSERT_TRUE(f.commit());
    }
    for (long long budget : {0LL, 1LL, 70000LL}) {
        TextFile::fail_writes_after(budget);
        TextFile f;
        ASSERT_TRUE(f.create_replacing(path("ts_2013.txt").c_str()));
        for (int i = 0; i < 20000; ++i) f.write("a line of the new calendar\n");
        EXPECT_FALSE(f.ok()) << budget;
        EXPECT_FALSE(f.commit()) << budget;
        EXPECT_EQ(listing(), "ts_2013.txt ") << budget;
        EXPECT_EQ(read_all(dir_ / "ts_2013.txt"), "earlier\r\n") << budget;
        TextFile::fail_writes_after(-1);
    }
}

TEST_F(OutputTextFile, AFailureInTheLastBlockIsReportedByCommit) {
    TextFile::fail_writes_after(5);
    TextFile f;
    ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
    f.write("short\n");  // still in the buffer: the failure comes at the flush
    EXPECT_TRUE(f.ok());
    EXPECT_FALSE(f.commit());
    EXPECT_EQ(listing(), "");
}

TEST_F(OutputTextFile, DiscardLeavesNoTrace) {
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

// Two files of the same name at once get temporary names of their own;
// the one committed last is the one that stays.
TEST_F(OutputTextFile, TwoTemporaryFilesOfOneName) {
    TextFile first, second;
    ASSERT_TRUE(first.create_replacing(path("ts_1990.txt").c_str()));
    ASSERT_TRUE(second.create_replacing(path("ts_1990.txt").c_str()));
    first.write("first\n");
    second.write("second\n");
    ASSERT_TRUE(first.flush());
    ASSERT_TRUE(second.flush());
    const std::string temps = listing();
    EXPECT_EQ(temps.find("ts_1990.txt.tmp-"), 0u) << temps;
    EXPECT_NE(temps.find(" ts_1990.txt.tmp-"), std::string::npos) << "two names: " << temps;
    ASSERT_TRUE(first.commit());
    ASSERT_TRUE(second.commit());
    EXPECT_EQ(listing(), "ts_1990.txt ");
    EXPECT_EQ(read_all(dir_ / "ts_1990.txt"), "second\r\n");
}

// A temporary name that is taken (left by an earlier process of the same
// number) is passed over, and the file there is left alone.
TEST_F(OutputTextFile, ATakenTemporaryNameIsPassedOver) {
    TextFile f;
    ASSERT_TRUE(f.create_replacing(path("years.dat").c_str()));
    const std::string temp = listing();  // "years.dat.tmp-PID-N "
    f.discard();
    const size_t dash = temp.rfind('-');
    ASSERT_NE(dash, std::string::npos) << temp;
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
}

}  // namespace
