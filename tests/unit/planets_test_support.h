// SPDX-License-Identifier: MIT
// Helpers shared by the Rahu and planet tests: list parsing and printing,
// a scratch folder for output files, and the explorer's reference report.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arith/context.h"
#include "arith/lists.h"
#include "engine/epoch.h"
#include "output/run_files.h"
#include "test_support.h"

namespace planets_test {

using tsurphu::core::diagnostic_sink;
using tsurphu::core::exchange_context;
using tsurphu::core::List;
using tsurphu::output::out_file;
using tsurphu::output::report_file;

using test_support::filled;
using test_support::read_bytes;
using test_support::sentinel;
using test_support::show;

// "w;a,b,c,d" or "w;a,b,c,d,e" into a list (missing places 0).  Fails the
// test on text it cannot read.
inline List parse(const std::string& text) {
    List l{};
    size_t k = 0;
    const char* p = text.c_str();
    while (*p != '\0' && k < l.size()) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p) break;
        l[k++] = static_cast<int32_t>(v);
        p = end;
        if (*p == ';' || *p == ',') ++p;
    }
    EXPECT_TRUE(*p == '\0' && k >= 5) << "cannot read list \"" << text << "\"";
    return l;
}

// A fresh folder under /tmp, removed with its files at the end of the test.
class ScratchDir {
  public:
    ScratchDir() {
        char tmpl[] = "/tmp/planets_test_XXXXXX";
        const char* d = mkdtemp(tmpl);
        EXPECT_NE(d, nullptr);
        dir_ = d != nullptr ? d : "/tmp";
    }
    ~ScratchDir() {
        for (const auto& f : files_) std::remove(f.c_str());
        rmdir(dir_.c_str());
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string file(const char* name) {
        files_.push_back(dir_ + "/" + name);
        return files_.back();
    }

  private:
    std::string dir_;
    std::vector<std::string> files_;
};

// Opens out_file (replacing) and report_file (direct) in a scratch folder;
// finish() closes both and returns their bytes.
class CapturedFiles {
  public:
    CapturedFiles() : out_path_(dir_.file("ts_test.txt")), report_path_(dir_.file("report.dat")) {
        EXPECT_TRUE(out_file.create_replacing(out_path_.c_str()));
        EXPECT_TRUE(report_file.create_direct(report_path_.c_str()));
    }
    ~CapturedFiles() {
        out_file.discard();
        report_file.discard();
    }
    CapturedFiles(const CapturedFiles&) = delete;
    CapturedFiles& operator=(const CapturedFiles&) = delete;
    struct Bytes {
        std::string out, report;
    };
    Bytes finish() {
        EXPECT_TRUE(out_file.commit());
        EXPECT_TRUE(report_file.commit());
        return {read_bytes(out_path_), read_bytes(report_path_)};
    }

  private:
    ScratchDir dir_;
    std::string out_path_, report_path_;
};

// A file of the reference runs in tests/fixtures.
inline std::string fixture_path(const char* name) {
    std::string path = __FILE__;
    path.erase(path.rfind("/unit/") + 1);
    path += "fixtures/";
    path += name;
    return path;
}

// Splits CR LF text into lines (without line ends).
inline std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "text must end with CR LF";
    return lines;
}

// The explorer's report for 1/1/2013 (lunation 1989, general day 58737,
// mean sun 22;7,53,0,0), one string per line without its CR LF.
inline std::vector<std::string> reference_report() {
    return crlf_lines(read_bytes(fixture_path("explorer-2013/report.dat")));
}

// The reference report's lines from the first one starting with `first`
// through `count` lines; fails the test if they are not there.
inline std::vector<std::string> reference_block(const std::string& first, size_t count) {
    const auto lines = reference_report();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(first, 0) == 0) {
            EXPECT_LE(i + count, lines.size());
            return {lines.begin() + i, lines.begin() + std::min(i + count, lines.size())};
        }
    ADD_FAILURE() << "no line starting with \"" << first << "\" in report.dat";
    return {};
}

class PlanetsTest : public ::testing::Test {
  protected:
    void SetUp() override { exchange_context({20, diagnostic_sink()}); }
    void TearDown() override { exchange_context({20, diagnostic_sink()}); }
};

}  // namespace planets_test
