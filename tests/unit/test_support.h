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

#include "arith/lists.h"

namespace test_support {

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

}  // namespace test_support
