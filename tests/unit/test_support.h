// SPDX-License-Identifier: MIT
// Helpers shared by the unit tests: sentinel-filled lists, lists shown as
// text, console capture and whole-file reads.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/console.h"
#include "arith/lists.h"

namespace test_support {

using tsurphu::core::List;

// A value no routine writes: a list filled with it shows a place that was
// not written.
inline constexpr int32_t sentinel = -999999;

inline List filled() {
    return {sentinel, sentinel, sentinel, sentinel, sentinel, sentinel};
}

// The first `places` places as "w;a,b,c,d(,e)".
inline std::string show(const List& l, int places = 5) {
    std::string s = std::to_string(l[0]);
    s += ';';
    for (int k = 1; k < places; ++k) {
        if (k > 1) s += ',';
        s += std::to_string(l[k]);
    }
    return s;
}

// What the console receives while `fn` runs.
template <class F>
std::string console_of(F fn) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    fn();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The bytes of a file ("" and a test failure when it cannot be opened).
inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of this test process under the system's temporary folder: test
// runs from other build folders may go on at the same time.
inline std::filesystem::path scratch_root() {
    return std::filesystem::temp_directory_path() / ("tsurphu-unit-" + std::to_string(::getpid()));
}

// Standard input as a script for the console: feed() puts a pipe holding
// the bytes on fd 0 (then end of input) and tells the console to look at
// it afresh; the destructor puts the original standard input back.
class ScriptedStdin {
  public:
    ScriptedStdin() : saved_(::dup(0)) { EXPECT_GE(saved_, 0); }
    ~ScriptedStdin() {
        ::dup2(saved_, 0);
        ::close(saved_);
        tsurphu::app::con_reopen_input();
    }
    ScriptedStdin(const ScriptedStdin&) = delete;
    ScriptedStdin& operator=(const ScriptedStdin&) = delete;

    void feed(const std::string& bytes) {
        int p[2];
        ASSERT_EQ(::pipe(p), 0);
        ASSERT_EQ(::write(p[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(p[1]);
        ::dup2(p[0], 0);
        ::close(p[0]);
        tsurphu::app::con_reopen_input();
    }

  private:
    int saved_;
};

}  // namespace test_support
