// SPDX-License-Identifier: MIT
// The events of a long span made in pieces on several threads are, byte
// for byte, those of one walk over the span: at every edge between pieces
// (a doubled day across it, the fifteen days of the first month's festival)
// and at the ends of the range.
#include <gtest/gtest.h>

#include <string>

#include "export/writers.h"

namespace {

using namespace std::chrono;

std::string bytes_of(bool in_pieces, exports::EventFormat f, sys_days from, sys_days to,
                     const tsurphu::Options& o, tsurphu::Script script,
                     const exports::EventKinds& kinds) {
    std::string out;
    const exports::ByteSink sink = [&out](std::string_view b) { out += b; };
    if (in_pieces)
        exports::write_events(f, from, to, o, script, 1700000000, sink, kinds);
    else
        exports::write_events_in_one_walk(f, from, to, o, script, 1700000000, sink, kinds);
    return out;
}

TEST(EventPieces, PiecesPutTogetherAreOneWalk) {
    exports::EventKinds festivals_only;
    festivals_only.losar = false;
    festivals_only.practice.fill(false);
    const struct {
        year_month_day from, to;
    } spans[] = {
        {1853y / February / 9d, 1940y / December / 31d},
        {2000y / March / 3d, 2089y / February / 17d},
        {9910y / January / 1d, 9999y / December / 31d},
    };
    for (const tsurphu::Tradition t : {tsurphu::Tradition::tsurphu, tsurphu::Tradition::phugpa}) {
        tsurphu::Options o;
        o.tradition = t;
        for (const auto& span : spans) {
            for (const exports::EventFormat f : {exports::EventFormat::ics, exports::EventFormat::csv}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(span.from.year())) + " format " +
                             std::to_string(static_cast<int>(f)));
                const std::string one = bytes_of(false, f, sys_days{span.from}, sys_days{span.to}, o,
                                                 tsurphu::Script::latin, {});
                EXPECT_GT(one.size(), 2000000u);  // many pieces
                EXPECT_EQ(bytes_of(true, f, sys_days{span.from}, sys_days{span.to}, o,
                                   tsurphu::Script::latin, {}),
                          one);
            }
        }
        const sys_days from{2020y / January / 1d}, to{2049y / December / 31d};
        EXPECT_EQ(bytes_of(true, exports::EventFormat::ics, from, to, o, tsurphu::Script::tibetan,
                           festivals_only),
                  bytes_of(false, exports::EventFormat::ics, from, to, o, tsurphu::Script::tibetan,
                           festivals_only));
    }
}

}  // namespace
