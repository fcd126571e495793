// SPDX-License-Identifier: MIT
// Runs the built program with scripted standard input in a fresh working
// folder and collects its console output, exit status and files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

inline std::string fixture(const std::string& name) {
    return read_file(fs::path(TSURPHU_FIXTURES) / name);
}

struct Run {
    std::string out;                           // everything written to standard output
    int status = -1;                           // exit status
    std::map<std::string, std::string> files;  // files left in the working folder
    fs::path dir;                              // the working folder
};

// A fresh, empty working folder for one run (kept for inspection on failure).
inline fs::path fresh_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per test process: runs from other build folders may go on
    // at the same time.
    fs::path dir = fs::temp_directory_path() / ("tsurphu-e2e-" + std::to_string(::getpid())) /
                   (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs the program in `dir` with `input` as its standard input.
inline Run run_in(const fs::path& dir, const std::string& input) {
    Run r;
    r.dir = dir;
    write_file(dir / ".stdin", input);
    const std::string cmd =
        "cd '" + dir.string() + "' && '" TSURPHU_BIN "' < .stdin > .stdout 2> .stderr";
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(dir / ".stdout");
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name[0] != '.') r.files[name] = read_file(e.path());
    }
    return r;
}

inline Run run(const std::string& input) {
    return run_in(fresh_dir(), input);
}

}  // namespace e2e
