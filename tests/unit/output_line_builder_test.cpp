// SPDX-License-Identifier: MIT
// The line builder: numbers exactly as "%d" prints them, and lines cut at
// the buffer's end without writing past it.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "output/line_builder.h"
#include "output/position_text.h"

using namespace tsurphu::output;
using namespace tsurphu::core;

namespace {

std::string printed(int32_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
    return buf;
}

std::string built(int32_t v) {
    char buf[32];
    LineBuilder l(buf);
    l.num(v);
    return std::string(l.view());
}

// A line buffer with guard bytes on both sides, to catch a write past
// either end.
template <size_t N>
struct Guarded {
    char before[8];
    char line[N];
    char after[8];

    Guarded() { std::memset(this, '#', sizeof *this); }
    bool guards_intact() const {
        return std::string(before, 8) == std::string(8, '#') &&
               std::string(after, 8) == std::string(8, '#');
    }
};

TEST(OutputLineBuilder, NumbersAsPrintf) {
    const std::vector<int32_t> values = {
        0,        1,    9,    10,    11,    59,      99,         100,         101,
        999,      1000, 9999, 10000, 65535, 2397598, 999999999,  1000000000,  INT32_MAX,
        -1,       -9,   -10,  -99,   -100,  -12345,  -999999999, -1000000000, INT32_MIN + 1,
        INT32_MIN};
    for (int32_t v : values) EXPECT_EQ(built(v), printed(v)) << v;
    std::mt19937 rng(20130211);
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 100000; ++i) {
        const int32_t v = any(rng);
        ASSERT_EQ(built(v), printed(v)) << v;
    }
    for (int32_t v = -2000; v <= 2000; ++v) ASSERT_EQ(built(v), printed(v)) << v;
}

TEST(OutputLineBuilder, PiecesInOrder) {
    Guarded<120> g;
    LineBuilder l(g.line);
    l.num(2).text(";").num(11).text("").text(std::string_view()).text(",").num(-7);
    l.text(" 22;55,30");
    EXPECT_EQ(l.view(), "2;11,-7 22;55,30");
    EXPECT_EQ(l.view().data(), g.line) << "in the buffer itself";
    EXPECT_EQ(std::string(g.line + 16, 104), std::string(104, '#')) << "nothing past the text";
}

// Whatever stands before them, text and numbers (the widest ones too) are
// cut at the buffer's end: the line is the printed line's start, its last
// byte is left free, and nothing outside the buffer is touched.
TEST(OutputLineBuilder, CutAtTheEndOfTheBuffer) {
    for (size_t head = 0; head <= 14; ++head) {
        Guarded<12> g;
        LineBuilder l(g.line);
        const std::string lead(head, 'a');
        l.text(lead).num(INT32_MIN).text("xyz").num(INT32_MAX).num(-5).text(";");
        const std::string whole = lead + "-2147483648xyz2147483647-5;";
        EXPECT_EQ(l.view(), whole.substr(0, 11)) << head;
        EXPECT_EQ(g.line[11], '#') << head;
        EXPECT_TRUE(g.guards_intact()) << head;
    }
}

// A buffer just large enough for the line, and a number that fills it up
// to its last byte: nothing more goes in, and the last byte stays free.
TEST(OutputLineBuilder, AnExactlyFullBuffer) {
    {
        Guarded<12> g;
        LineBuilder l(g.line);
        l.num(INT32_MIN).num(7).text("more");
        EXPECT_EQ(l.view(), "-2147483648");
        EXPECT_EQ(g.line[11], '#');
        EXPECT_TRUE(g.guards_intact());
    }
    {
        Guarded<8> g;
        LineBuilder l(g.line, sizeof g.line);  // as a file hands out room
        l.text("abc").num(-123).text("").text("x").num(0);
        EXPECT_EQ(l.view(), "abc-123");
        EXPECT_EQ(g.line[7], '#');
        EXPECT_TRUE(g.guards_intact());
    }
}

// One byte holds no text.
TEST(OutputLineBuilder, ABufferOfOneByte) {
    Guarded<1> g;
    LineBuilder l(g.line);
    l.text("a").num(0).num(INT32_MIN).num(INT32_MAX).text("");
    EXPECT_EQ(l.view(), "");
    EXPECT_EQ(g.line[0], '#');
    EXPECT_TRUE(g.guards_intact());
}

// A position "w;a,b,c,d" as printf gives it, for places inside and outside
// their ranges, and cut at the buffer's end like any other piece.
TEST(OutputLineBuilder, PositionsAsPrintf) {
    const std::vector<List> lists = {
        {0, 0, 0, 0, 0, 0},   {26, 59, 59, 5, 37, 0},    {6, 60, 0, 3, 43, 0},
        {13, 7, 9, 0, 12, 0}, {-1, 100, -60, 6, 707, 0}, {INT32_MIN, INT32_MAX, 0, -5, 99, 0}};
    for (const List& p : lists) {
        char full[64];
        std::snprintf(full, sizeof full, "%d;%d,%d,%d,%d", p[0], p[1], p[2], p[3], p[4]);
        for (size_t head = 0; head < 110; ++head) {
            Guarded<120> g;
            LineBuilder l(g.line);
            l.text(std::string(head, 'a'));
            put_position(l, p);
            const std::string whole = (std::string(head, 'a') + full).substr(0, sizeof g.line - 1);
            ASSERT_EQ(l.view(), whole) << head << " " << full;
            ASSERT_EQ(g.line[whole.size()], '#') << "nothing past the text, " << head;
            ASSERT_TRUE(g.guards_intact()) << head;
        }
    }
}

// Numbers each followed by its separator, the last one too, as printf
// gives them: one and two digits in every order, wider and negative ones,
// and cut at the buffer's end like any other piece.
TEST(OutputLineBuilder, NumbersThenSeparatorsAsPrintf) {
    const std::vector<std::array<int32_t, 4>> runs = {
        {0, 0, 0, 0},    {9, 10, 5, 59},          {59, 1, 99, 7},
        {100, 3, 60, 0}, {-1, -10, 4321, 12345}, {INT32_MIN, INT32_MAX, 99, 100}};
    for (const auto& v : runs) {
        char full[80];
        std::snprintf(full, sizeof full, "%d;%d,%d %d\r", v[0], v[1], v[2], v[3]);
        for (size_t head = 0; head < 110; ++head) {
            Guarded<120> g;
            LineBuilder l(g.line);
            l.text(std::string(head, 'a'));
            l.numbers_then<4>(v, {';', ',', ' ', '\r'});
            const std::string whole = (std::string(head, 'a') + full).substr(0, sizeof g.line - 1);
            ASSERT_EQ(l.view(), whole) << head << " " << full;
            ASSERT_EQ(g.line[whole.size()], '#') << "nothing past the text, " << head;
            ASSERT_TRUE(g.guards_intact()) << head;
        }
    }
}

}  // namespace
