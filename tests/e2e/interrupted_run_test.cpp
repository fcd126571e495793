// SPDX-License-Identifier: MIT
// Runs ended by a signal at a random moment, as a user ends them (Ctrl-C,
// kill, a closed terminal, kill -9): the working folder holds only whole
// files, each the same as an uninterrupted run writes, and nothing else.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "e2e/harness.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};

// Starts the program in `dir` with standard input from `input` (or the
// read end `input_fd` of a pipe), output to /dev/null, every signal at its
// default action but `ignored`, TSURPHU_JOBS set to `jobs` (nullptr: as
// the test was given it).
pid_t start(const fs::path& dir, const fs::path& input, int input_fd = -1, int ignored = 0,
            const char* jobs = nullptr) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int in = input_fd >= 0 ? input_fd : ::open(input.c_str(), O_RDONLY);
    const int null = ::open("/dev/null", O_WRONLY);
    if (::chdir(dir.c_str()) != 0 || in < 0 || null < 0 || ::dup2(in, 0) < 0 ||
        ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0)
        ::_exit(127);
    for (const int sig : ending_signals) ::signal(sig, SIG_DFL);
    if (ignored != 0) ::signal(ignored, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (jobs != nullptr) ::setenv("TSURPHU_JOBS", jobs, 1);
    ::execl(TSURPHU_BIN, TSURPHU_BIN, static_cast<char*>(nullptr));
    ::_exit(127);
}

int wait_for(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid ? status : -1;
}

// The child has not ended yet (it is not reaped here).
bool running(pid_t pid) {
    siginfo_t info = {};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

bool folder_has_entries(const fs::path& dir) {
    return fs::directory_iterator(dir) != fs::directory_iterator();
}

// The bytes of a file, read in one piece (the folders hold tens of
// megabytes, read again after every run).
std::string bytes_of(const fs::path& p) {
    std::string bytes(fs::file_size(p), '\0');
    const int fd = ::open(p.c_str(), O_RDONLY);
    size_t got = 0;
    while (fd >= 0 && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (fd >= 0) ::close(fd);
    bytes.resize(got);
    return bytes;
}

std::map<std::string, std::string> files_in(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        files[e.path().filename().string()] = bytes_of(e.path());
    return files;
}

// Every name in `dir` is one of `whole`, with the same bytes.
void expect_only_whole_files(const fs::path& dir, const std::map<std::string, std::string>& whole) {
    for (const auto& [name, bytes] : files_in(dir)) {
        const auto it = whole.find(name);
        if (it == whole.end()) {
            ADD_FAILURE() << "left behind: " << name;
        } else if (bytes != it->second) {
            ADD_FAILURE() << "not whole: " << name << " (" << bytes.size() << " of "
                          << it->second.size() << " bytes)";
        }
    }
}

// Calendar files for a long range and the New Year list: the folder fills
// file by file for about a tenth of a second (longer under the sanitizers).
constexpr int32_t first_year = 1853, last_year = 2400;
const std::string long_run =
    "2\n" + std::to_string(first_year) + "\n" + std::to_string(last_year) + "\n5\n1853\n9999\n9\n";

// The run ends at a random moment while files are written: in an empty
// folder, and (for the signals a handler can catch) in one that holds the
// files of an earlier run, which are then replaced one by one.
TEST(Interrupted, ARunEndedAtAnyMomentLeavesOnlyWholeFiles) {
    const fs::path base = e2e::fresh_dir();
    const fs::path script = base / "script";
    e2e::write_file(script, long_run);

    // The uninterrupted run, timed from its first file to its end.
    const fs::path reference = base / "reference";
    fs::create_directory(reference);
    const pid_t ref_pid = start(reference, script);
    while (!folder_has_entries(reference) && running(ref_pid)) std::this_thread::sleep_for(1ms);
    const auto first_file = Clock::now();
    const int ref_status = wait_for(ref_pid);
    const auto writing = Clock::now() - first_file;
    ASSERT_TRUE(WIFEXITED(ref_status) && WEXITSTATUS(ref_status) == 0) << ref_status;
    const auto whole = files_in(reference);
    ASSERT_EQ(whole.size(), static_cast<size_t>(last_year - first_year + 2));  // and years.dat

    std::random_device seed_source;
    const unsigned seed = seed_source();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // One run in `dir` ended by `sig` after a random part of the writing
    // time, the calendar years on `jobs` threads; a run that finished
    // before the signal came is made again with a shorter wait.
    const auto interrupt = [&](const fs::path& dir, int sig, bool fresh, const char* jobs) {
        auto wait = std::chrono::duration_cast<std::chrono::microseconds>(writing * 0.9) *
                    std::uniform_real_distribution<double>(0, 1)(random);
        for (int attempt = 0; attempt < 6; ++attempt, wait /= 4) {
            if (fresh) {
                fs::remove_all(dir);
                fs::create_directory(dir);
            }
            const pid_t pid = start(dir, script, -1, 0, jobs);
            if (fresh) {
                while (!folder_has_entries(dir) && running(pid)) std::this_thread::sleep_for(100us);
            }
            std::this_thread::sleep_for(wait);
            ::kill(pid, sig);
            const int status = wait_for(pid);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;  // done before the signal
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
            return;
        }
        ADD_FAILURE() << "every run finished before the signal";
    };

    for (const int sig : ending_signals) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        // Three runs a signal: the last one of a signal a handler can catch
        // in the folder of earlier files, below.  The first on one thread,
        // the others on four.
        for (int round = 0; round < (sig == SIGKILL ? 3 : 2); ++round) {
            const fs::path dir =
                base / ("run-" + std::to_string(sig) + "-" + std::to_string(round));
            interrupt(dir, sig, true, round == 0 ? "1" : "4");
            expect_only_whole_files(dir, whole);
            // Written year by year: no year missing before the last one there.
            int32_t years = 0;
            for (int32_t y = first_year; y <= last_year; ++y)
                years += fs::exists(dir / ("ts_" + std::to_string(y) + ".txt"));
            for (int32_t y = first_year; y < first_year + years; ++y)
                EXPECT_TRUE(fs::exists(dir / ("ts_" + std::to_string(y) + ".txt"))) << y;
            fs::remove_all(dir);
        }
        // kill -9 while an earlier file is renamed over is the one moment a
        // temporary name can stay: only a handler can remove it.
        if (sig == SIGKILL) continue;
        interrupt(reference, sig, false, "4");
        expect_only_whole_files(reference, whole);
        EXPECT_EQ(files_in(reference).size(), whole.size());
    }
    if (!HasFailure()) fs::remove_all(base);  // tens of megabytes
}

// report.dat is written in place and each reported display reaches it
// whole: a run ended while the explorer waits for a key leaves report.dat
// as an uninterrupted run writes it, and no other file.
TEST(Interrupted, AReportKeepsWhatWasReported) {
    const std::string keys = "3\n1 1 2013\nr";
    const auto uninterrupted = e2e::run(keys + "e9\n");
    ASSERT_EQ(uninterrupted.files.size(), 1u);
    const std::string report = uninterrupted.files.at("report.dat");
    ASSERT_FALSE(report.empty());

    for (const int sig : ending_signals) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        const fs::path dir = e2e::fresh_dir();
        int pipe_fds[2];
        ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
        const pid_t pid = start(dir, {}, pipe_fds[0]);
        ::close(pipe_fds[0]);
        ASSERT_EQ(::write(pipe_fds[1], keys.data(), keys.size()),
                  static_cast<ssize_t>(keys.size()));
        // The display reported, the explorer waits for the next key.
        const auto give_up = Clock::now() + 20s;
        while (Clock::now() < give_up && !(fs::exists(dir / "report.dat") &&
                                           fs::file_size(dir / "report.dat") >= report.size()))
            std::this_thread::sleep_for(1ms);
        ::kill(pid, sig);
        const int status = wait_for(pid);
        ::close(pipe_fds[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_EQ(files_in(dir), uninterrupted.files);
    }
}

// A signal ignored when the program starts (SIGHUP under nohup, SIGINT
// for a job started in the background) stays ignored.
TEST(Interrupted, ASignalIgnoredAtTheStartStaysIgnored) {
    for (const int sig : {SIGHUP, SIGINT}) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        const fs::path dir = e2e::fresh_dir();
        int pipe_fds[2];
        ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
        const pid_t pid = start(dir, {}, pipe_fds[0], sig);
        ::close(pipe_fds[0]);
        // The calendar of 2013 written, the menu waits for a key.
        const std::string keys = "2\n2013\n2013\n";
        ASSERT_EQ(::write(pipe_fds[1], keys.data(), keys.size()),
                  static_cast<ssize_t>(keys.size()));
        const auto give_up = Clock::now() + 20s;
        while (Clock::now() < give_up && !fs::exists(dir / "ts_2013.txt"))
            std::this_thread::sleep_for(1ms);
        ::kill(pid, sig);
        ASSERT_EQ(::write(pipe_fds[1], "9\n", 2), 2);
        ::close(pipe_fds[1]);
        const int status = wait_for(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(e2e::read_file(dir / "ts_2013.txt"), e2e::fixture("calendar-2013/ts_2013.txt"));
    }
}

}  // namespace
