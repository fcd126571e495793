// A position as the calendar files and the report show it: "w;a,b,c,d",
// the whole units and the four fractional places of a list.
#pragma once

#include "arith/lists.h"
#include "output/line_builder.h"

inline LineBuilder& put_position(LineBuilder& line, const List& p) {
    // Places 1 and 2, and 3 and 4, looked up as pairs where the line has
    // room for any five numbers.
    constexpr size_t room = LineWriter::num_room + 1 + 2 * (2 * LineWriter::num_room + 1) + 1;
    if (line.unchecked<room>([&](LineWriter& w) {
            w.num(p[0], ';').sixtieths(p[1], p[2]).text(",").sixtieths(p[3], p[4]);
        }))
        return line;
    return line.nums<5>({p[0], p[1], p[2], p[3], p[4]}, ";,,,");
}
