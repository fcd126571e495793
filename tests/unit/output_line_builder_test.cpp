// The line builder: numbers exactly as "%ld" prints them, and lines cut at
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

namespace {

std::string printed(int32_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(v));
    return buf;
}

std::string built(int32_t v) {
    char buf[32];
    LineBuilder l(buf);
    l.num(v);
    EXPECT_EQ(std::string(l.c_str()), std::string(l.view()));
    return std::string(l.view());
}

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
    char buf[120];
    LineBuilder l(buf);
    l.num(2, ';').num(11, ',').num(23, ' ').text("22;55,30").text("").num(-7);
    EXPECT_EQ(l.view(), "2;11,23 22;55,30-7");
    EXPECT_STREQ(buf, "2;11,23 22;55,30-7");
}

TEST(OutputLineBuilder, CutAtTheEndOfTheBuffer) {
    struct Guarded {
        char line[8];
        char guard[8];
    };
    for (int cut = 0; cut < 12; ++cut) {
        Guarded g;
        std::memset(&g, '#', sizeof g);
        LineBuilder l(g.line);
        const std::string head(static_cast<size_t>(cut), 'a');
        l.text(head).num(-123456).text("xyz").num(7, ';');
        const std::string whole = head + "-123456xyz7;";
        EXPECT_EQ(l.view(), whole.substr(0, 7)) << cut;
        EXPECT_EQ(g.line[7], '\0');
        EXPECT_EQ(std::string(g.guard, 8), std::string(8, '#')) << "written past the buffer";
    }
}

TEST(OutputLineBuilder, TextsOfEveryShortLength) {
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (size_t n = 0; n <= source.size(); ++n) {
        for (size_t at = 0; at < 5; ++at) {
            char buf[120];
            LineBuilder l(buf);
            l.text(source.substr(0, at)).text(std::string_view(source).substr(at, n));
            const std::string want = source.substr(0, at) + source.substr(at, n);
            ASSERT_EQ(l.view(), want) << n << " " << at;
        }
    }
}

// A row of numbers with separators comes out as the numbers one at a time
// would, on the unchecked route (all in 0..99) and on the checked one, and
// is cut at the buffer's end like any other piece.
TEST(OutputLineBuilder, NumberRowsAsSingleNumbers) {
    const std::vector<std::array<int32_t, 4>> rows = {
        {0, 9, 10, 99}, {5, 59, 3, 0}, {100, 7, -1, 42}, {99, 2397598, 0, INT32_MIN}};
    for (const auto& row : rows) {
        const std::string want =
            printed(row[0]) + ";" + printed(row[1]) + "," + printed(row[2]) + " " + printed(row[3]);
        for (size_t head = 0; head < 12; ++head) {
            struct Guarded {
                char line[16];
                char guard[8];
            };
            Guarded g;
            std::memset(&g, '#', sizeof g);
            LineBuilder l(g.line);
            const std::string lead(head, 'a');
            l.text(lead).nums(row, ";, ");
            const std::string whole = (lead + want).substr(0, sizeof g.line - 1);
            ASSERT_EQ(l.view(), whole) << head;
            ASSERT_STREQ(g.line, whole.c_str()) << head;
            ASSERT_EQ(std::string(g.guard, 8), std::string(8, '#')) << "written past the buffer";
        }
    }
}

// The unchecked writer gives numbers as printf does and pieces in order,
// and no piece writes more than its room: the bytes past that are left
// alone.
TEST(OutputLineBuilder, UncheckedWriterPiecesInOrder) {
    constexpr auto padded_piece = padded<8>({"ab", "cd"});
    const std::vector<int32_t> values = {0,     7,       10,        99,         100,   4321,
                                         9999,  10000,   2397598,   INT32_MAX,  -1,    -100,
                                         -9999, -123456, INT32_MIN, 1000000000, 65535, 59};
    for (int32_t v : values) {
        for (int32_t w : {0, 5, 59, 60, -1, 123}) {
            std::string want = "x";
            for (const std::string& piece :
                 {printed(v), std::string(";abcd"), printed(v), std::string("y"), printed(v),
                  std::string(","), printed(w), std::string("\r\n")})
                want += piece;
            const size_t room = 1 + (LineWriter::num_room + 1) + LineWriter::room(padded_piece) +
                                LineWriter::num_room + 1 + (2 * LineWriter::num_room + 1) + 2;
            char out[128];
            std::memset(out, '#', sizeof out);
            LineWriter l(out);
            l.text("x").num(v, ';').text(padded_piece).num(v).text("y").text("");
            l.sixtieths(v, w).end_line();
            ASSERT_EQ(std::string(out, static_cast<size_t>(l.end() - out)), want) << v << " " << w;
            ASSERT_EQ(std::string(out + room, sizeof out - room),
                      std::string(sizeof out - room, '#'))
                << "written past the room: " << v;
        }
    }
}

// A position "w;a,b,c,d" as printf gives it, for places inside and outside
// their ranges, and cut at the buffer's end like any other piece.
TEST(OutputLineBuilder, PositionsAsPrintf) {
    const std::vector<List> lists = {
        {0, 0, 0, 0, 0, 0},   {26, 59, 59, 5, 37, 0},    {6, 60, 0, 3, 43, 0},
        {13, 7, 9, 0, 12, 0}, {-1, 100, -60, 6, 707, 0}, {INT32_MIN, INT32_MAX, 0, -5, 99, 0}};
    for (const List& p : lists) {
        char full[64];
        std::snprintf(full, sizeof full, "%ld;%ld,%ld,%ld,%ld", static_cast<long>(p[0]),
                      static_cast<long>(p[1]), static_cast<long>(p[2]), static_cast<long>(p[3]),
                      static_cast<long>(p[4]));
        for (size_t head = 0; head < 110; ++head) {
            struct Guarded {
                char line[120];
                char guard[8];
            };
            Guarded g;
            std::memset(&g, '#', sizeof g);
            LineBuilder l(g.line);
            l.text(std::string(head, 'a'));
            put_position(l, p);
            const std::string whole = (std::string(head, 'a') + full).substr(0, sizeof g.line - 1);
            ASSERT_EQ(l.view(), whole) << head << " " << full;
            ASSERT_STREQ(g.line, whole.c_str()) << head;
            ASSERT_EQ(std::string(g.guard, 8), std::string(8, '#')) << "written past the buffer";
        }
    }
}

}  // namespace
