// SPDX-License-Identifier: MIT
// A span written in pieces by worker threads: every day once, in order,
// and a failure anywhere stops the work with nothing out of order.
#include "export/pieces.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

const sys_days start{2026y / January / 1};

// A piece as the days it covers: "d,d,d," with d the day's offset from start.
void days_of_piece(sys_days from, sys_days to, exports::ByteBuffer& out) {
    for (sys_days d = from; d <= to; d += days{1})
        out.append(std::to_string((d - start).count()) + ",");
}

std::string all_days(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(i) + ",";
    return s;
}

TEST(Pieces, EveryDayOnceInOrder) {
    for (const auto& [n_days, piece] : {std::pair{100, 7}, {7, 7}, {8, 7}, {1, 4096}, {3000, 1}}) {
        std::vector<std::string> received;
        exports::write_in_pieces(
            start, start + days{n_days - 1}, days_of_piece,
            [&](std::string_view b) { received.emplace_back(b); }, piece);
        EXPECT_EQ(received.size(), static_cast<size_t>((n_days + piece - 1) / piece));
        std::string joined;
        for (const std::string& r : received) joined += r;
        EXPECT_EQ(joined, all_days(n_days)) << n_days << " days in pieces of " << piece;
    }
    int calls = 0;
    exports::write_in_pieces(start, start - days{1}, days_of_piece,
                             [&](std::string_view) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(Pieces, FailedPieceStopsTheWrite) {
    // Piece 5 (days 50..59) fails: pieces 0..4 go out, none after.
    std::string received;
    const auto make = [](sys_days from, sys_days to, exports::ByteBuffer& out) {
        if (from == start + days{50}) throw std::runtime_error("piece 5");
        days_of_piece(from, to, out);
    };
    EXPECT_THROW(
        exports::write_in_pieces(
            start, start + days{999}, make, [&](std::string_view b) { received += b; }, 10),
        std::runtime_error);
    EXPECT_EQ(received, all_days(50));
}

TEST(Pieces, FailedSinkStopsTheWorkers) {
    int calls = 0;
    EXPECT_THROW(exports::write_in_pieces(
                     start, start + days{9999}, days_of_piece,
                     [&](std::string_view) {
                         if (++calls == 3) throw std::runtime_error("disk full");
                     },
                     10),
                 std::runtime_error);
    EXPECT_EQ(calls, 3);
}

}  // namespace
