// SPDX-License-Identifier: MIT
// The program on a real pseudo-terminal: keys act without Enter and are
// not echoed, an escape sequence is one key, and the terminal settings come
// back on every way out (key 9, Ctrl-C, SIGTERM, SIGHUP, Ctrl-Z).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
constexpr auto patience = 20s;  // generous: sanitizer builds start slowly

// Terminal output: every "\n" reaches the screen as CR LF.
std::string on_screen(const std::string& text) {
    std::string s;
    for (const char c : text) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return s;
}

const std::string menu = on_screen(
    "\n\n\n  KORVALD\n\nPELMARIND\n\n      Version 1.00\n\n"
    "Use numeric keys to select from the following:\n\n"
    "   1. Set epoch.\n   2. Print calendar.\n   3. Calendar cycle.\n"
    "   4. Run search test.\n   5. Calculate New Years.\n   9. Finish.\n");
const std::string keys_line = "Previous lunar day, Exit\r\n\r\n";

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

// The program with a pseudo-terminal as its controlling terminal.  The
// slave side stays open here too, so its settings can be read at any time.
class Session {
  public:
    Session() {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
        tcgetattr(slave_, &before_);
        pid_ = fork();
        if (pid_ == 0) {
            close(master_);
            login_tty(slave_);
            execl(TSURPHU_BIN, TSURPHU_BIN, static_cast<char*>(nullptr));
            _exit(127);
        }
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~Session() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }
    bool started() const { return pid_ > 0; }
    const std::string& out() const { return out_; }
    const termios& before() const { return before_; }
    termios now() const {
        termios t{};
        tcgetattr(slave_, &t);
        return t;
    }
    bool raw() const {
        const termios t = now();
        return (t.c_lflag & (ICANON | ECHO)) == 0 && (t.c_lflag & ISIG) != 0;
    }
    void send(const std::string& keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // Collects output until `done` holds (checked after each read and at
    // least every 10 ms); false after `patience`.
    template <class Done>
    bool wait_for(Done done) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            pollfd p = {master_, POLLIN, 0};
            if (poll(&p, 1, 10) > 0) drain();
        }
        return true;
    }
    // Waits for `n` copies of `text` in the output and for the program to
    // wait for a key in raw mode.
    bool wait_key_read(const std::string& text, size_t n) {
        return wait_for([&] { return count_of(out_, text) >= n && raw(); });
    }
    // Waits for the program to end; its wait status.
    int wait_exit() {
        int status = -1;
        const bool ended = wait_for([&] {
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            reaped_ = r == pid_;
            return reaped_;
        });
        drain();
        return ended ? status : -1;
    }
    pid_t pid() const { return pid_; }

  private:
    void drain() {
        char buf[4096];
        ssize_t n;
        while ((n = read(master_, buf, sizeof buf)) > 0) out_.append(buf, static_cast<size_t>(n));
    }
    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool reaped_ = false;
    termios before_{};
    std::string out_;
};

TEST(Terminal, KeyActsWithoutEnterUnechoedAndSettingsComeBack) {
    Session s;
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.wait_key_read(menu, 1));
    s.send("1");  // no Enter
    ASSERT_TRUE(s.wait_key_read(menu, 2));
    EXPECT_EQ(s.out(), menu + menu);  // nothing echoed
    s.send("9");
    const int status = s.wait_exit();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(s.out(), menu + menu + on_screen("Highest figures used: 0\n"));
    EXPECT_TRUE(same_settings(s.now(), s.before()));
}

TEST(Terminal, EscapeSequenceIsOneKey) {
    Session s;
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.wait_key_read(menu, 1));
    s.send("3");
    ASSERT_TRUE(s.wait_for([&] {
        return s.out().find("year: ") != std::string::npos && !s.raw();  // the prompt: line mode
    }));
    s.send("1 1 2013\n");
    ASSERT_TRUE(s.wait_key_read(keys_line, 1));
    // Each sequence gives one display, and so does a lone ESC; the key typed
    // right after a sequence is kept.
    const char* const keys[] = {"\x1b[A", "\x1bOP", "\x1b[1;5C", "\x1b"};
    size_t shown = 1;
    for (const char* k : keys) {
        s.send(k);
        ASSERT_TRUE(s.wait_key_read(keys_line, ++shown)) << shown;
    }
    s.send("\x1b[Be");  // arrow down, then E in the same burst
    ASSERT_TRUE(s.wait_key_read(menu, 2));
    s.send("9");
    const int status = s.wait_exit();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(count_of(s.out(), keys_line), shown + 1);
    EXPECT_EQ(s.out().find('\x1b'), std::string::npos);  // nothing echoed
    EXPECT_EQ(s.out().find("^["), std::string::npos);
    EXPECT_TRUE(same_settings(s.now(), s.before()));
}

TEST(Terminal, EPressedDuringASearchRunEndsIt) {
    Session s;
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.wait_key_read(menu, 1));
    s.send("4");
    ASSERT_TRUE(s.wait_for([&] { return s.out().find("year: ") != std::string::npos; }));
    // From here the run would go on month after month up to the year 9999.
    s.send("1 1 2013\n");
    ASSERT_TRUE(s.wait_for([&] { return count_of(s.out(), "SPYI ZHAG") >= 3; }));
    s.send("e");
    ASSERT_TRUE(s.wait_key_read(menu, 2));
    EXPECT_LT(count_of(s.out(), "SPYI ZHAG"), 20000u);  // far from the 98000 months to 9999
    s.send("9");
    const int status = s.wait_exit();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(same_settings(s.now(), s.before()));
}

TEST(Terminal, SignalsRestoreTheSettings) {
    const struct {
        const char* keys;  // typed, or "" to send the signal with kill
        int sig;
    } cases[] = {{"\x03", SIGINT}, {"", SIGTERM}, {"", SIGHUP}};
    for (const auto& c : cases) {
        Session s;
        ASSERT_TRUE(s.started());
        ASSERT_TRUE(s.wait_key_read(menu, 1));
        if (*c.keys)
            s.send(c.keys);
        else
            kill(s.pid(), c.sig);
        const int status = s.wait_exit();
        ASSERT_TRUE(WIFSIGNALED(status)) << c.sig;
        EXPECT_EQ(WTERMSIG(status), c.sig);
        EXPECT_TRUE(same_settings(s.now(), s.before())) << c.sig;
    }
}

TEST(Terminal, CtrlZRestoresAndContinuingTakesRawModeAgain) {
    Session s;
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.wait_key_read(menu, 1));
    s.send("\x1a");
    // Stopped, or (as an orphaned process group may be) kept running: the
    // settings are the saved ones while it is stopped, raw mode afterwards.
    int status = 0;
    std::this_thread::sleep_for(200ms);
    if (waitpid(s.pid(), &status, WNOHANG | WUNTRACED) == s.pid() && WIFSTOPPED(status)) {
        EXPECT_TRUE(same_settings(s.now(), s.before()));
        kill(s.pid(), SIGCONT);
    }
    ASSERT_TRUE(s.wait_for([&] { return s.raw(); }));
    s.send("9");
    status = s.wait_exit();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(same_settings(s.now(), s.before()));
}

}  // namespace
