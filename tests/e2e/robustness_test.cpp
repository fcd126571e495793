// SPDX-License-Identifier: MIT
// Bad input and hostile surroundings: control bytes and escape bytes as
// keys, out-of-range and wide numbers at every prompt, a line of tens of
// megabytes, and a working folder that no longer exists.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "e2e/harness.h"
#include "e2e/screens.h"

namespace {

using screens::displays;
using screens::menu;

const std::string years_message = "Years must lie between 1853 and 9999.\n";
const std::string open_error = "Error opening target file!\n";

// Every byte that is no command, NUL and DEL among them, selects nothing at
// the menu; at the explorer each one redisplays the same lunar day.
TEST(Robustness, ControlAndHighBytesAreKeysThatSelectNothing) {
    std::string odd;
    for (int c = 0; c < 256; ++c) {
        if (c == '\r' || c == '\n') continue;  // line ends are not key presses
        if ((c >= '1' && c <= '5') || c == '9') continue;
        odd += static_cast<char>(c);
    }
    const auto r = e2e::run(odd + "9");
    EXPECT_EQ(r.out, menu + screens::finish_0);

    // In the explorer: N, T, P, M, Y, R, E (either case) are commands.
    std::string no_command;
    for (char c : odd)
        if (std::string("NnTtPpMmYyRrEe").find(c) == std::string::npos) no_command += c;
    const auto e = e2e::run("3\n1 1 2013\n" + no_command + "e9");
    const auto shown = displays(e.out);
    ASSERT_EQ(shown.size(), no_command.size() + 1);
    for (const auto& d : shown) EXPECT_EQ(d, shown[0]);
    EXPECT_TRUE(e.files.empty());
}

// Numbers outside the supported range or beyond 32 bits, at every prompt:
// the dialogue refuses them with its message, writes no file and returns
// to the menu.
TEST(Robustness, WildNumbersAtEveryPromptAreRefused) {
    const struct {
        std::string input;  // after the menu key
        std::string message;
    } cases[] = {
        {"3\n-2147483648 -2147483648 -2147483648\n", screens::range_message},
        {"3\n1 1 10000\n", screens::range_message},
        {"3\n100 1 2013\n", screens::range_message},
        {"3\n-1 1 2013\n", screens::range_message},
        {"3\n1 14 2013\n", screens::range_message},
        {"3\n1 2 1852\n", screens::range_message},  // before the epoch month
        {"4\n1 1 2147483647\n", screens::range_message},
        {"4\n15 -1 2013\n", screens::range_message},
        {"2\n1852\n1853\n", years_message},
        {"2\n10000\n10000\n", years_message},
        {"2\n-2147483648\n1\n", years_message},
        {"2\n2000\n2147483647\n", years_message},
        {"5\n0\n0\n", years_message},
    };
    for (const auto& c : cases) {
        const auto r = e2e::run(c.input + "9\n");
        EXPECT_NE(r.out.find(c.message + menu), std::string::npos) << c.input;
        EXPECT_TRUE(r.files.empty()) << c.input;
        EXPECT_EQ(r.out.find("The ZLA-DAG is"), std::string::npos) << c.input;
        EXPECT_EQ(r.status, 0);
    }
    // A finish year that does not fit in 32 bits counts as 0: the starting
    // year alone is listed, as with a finish year equal to it.
    const auto wide = e2e::run("5\n2000\n99999999999\n9\n");
    const auto same = e2e::run("5\n2000\n2000\n9\n");
    ASSERT_EQ(same.files.count("years.dat"), 1u);
    EXPECT_EQ(wide.files, same.files);
}

// Runs the program in `dir` on the script `input` (a file there), output to
// `output`; returns its exit status and, in `max_rss_kb`, the largest
// resident size it reached.  A forked child starts with this process's
// pages, which count too, so only differences between two runs say
// something about the program.
int run_measured(const std::filesystem::path& dir, const char* input, const char* output,
                 long& max_rss_kb) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        const int in = ::open(input, O_RDONLY);
        const int out = ::open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0) ::_exit(127);
        ::execl(TSURPHU_BIN, TSURPHU_BIN, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage use{};
    if (pid < 0 || ::wait4(pid, &status, 0, &use) != pid) return -1;
    max_rss_kb = use.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A line of 32 MiB at a prompt is read through without being kept: the
// program's memory grows by far less than the line, the answer is read
// from the line's start and the script goes on after it.
TEST(Robustness, AHugeLineIsNotKeptWhole) {
    // The scripts are written piece by piece, so that this test process
    // never holds one whole.
    const auto dir = e2e::fresh_dir();
    const auto script = [&](const char* name, size_t spaces) {
        std::ofstream in(dir / name, std::ios::binary);
        in << "3\n1 1 2013";
        const std::string block(1 << 20, ' ');
        for (size_t i = 0; i < spaces / block.size(); ++i) in << block;
        in << std::string(spaces % block.size(), ' ') << "7 7 7\ne9\n";
    };
    script("short", 1);
    script("huge", size_t{32} << 20);

    long short_kb = 0, huge_kb = 0;
    ASSERT_EQ(run_measured(dir, "short", "short.out", short_kb), 0);
    ASSERT_EQ(run_measured(dir, "huge", "huge.out", huge_kb), 0);
    const std::string out = e2e::read_file(dir / "huge.out");
    EXPECT_EQ(out, e2e::read_file(dir / "short.out"));
    const auto shown = displays(out);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("DATE is: 1 / 1 / 2013,"), std::string::npos);
    EXPECT_LT(huge_kb - short_kb, 8 * 1024) << "kilobytes more for a line of 32 MiB";
}

// A working folder that was removed while the program runs in it: no file
// can be created there.  Each writer says so, waits for a key, and the run
// goes back to the menu; nothing is reported as written.
TEST(Robustness, AWorkingFolderThatIsGone) {
    const auto dir = e2e::fresh_dir();
    const auto gone = dir / "gone";
    std::filesystem::create_directory(gone);
    e2e::write_file(dir / "in", "2\n2013\n2013\nx5\n2013\n2014\nx3\n1 1 2013\nrxe9\n");
    const std::string cmd = "cd '" + gone.string() + "' && rmdir '" + gone.string() + "' && '" +
                            TSURPHU_BIN + "' < ../in > ../out 2>&1";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);
    const std::string out = e2e::read_file(dir / "out");
    size_t count = 0;
    for (size_t p = out.find(open_error); p != std::string::npos; p = out.find(open_error, p + 1))
        ++count;
    EXPECT_EQ(count, 3u) << out;  // the calendar file, years.dat and report.dat
    EXPECT_EQ(out.find("Tibetan Lunar Month"), std::string::npos);
    EXPECT_EQ(displays(out).size(), 2u);  // the explorer still shows its lunar day
}

}  // namespace
