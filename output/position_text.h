// A position as the calendar files and the report show it: "w;a,b,c,d",
// the whole units and the four fractional places of a list.
#pragma once

#include "arith/lists.h"
#include "output/line_builder.h"

inline LineBuilder& put_position(LineBuilder& line, const List& p) {
    return line.num(p[0], ';').num(p[1], ',').num(p[2], ',').num(p[3], ',').num(p[4]);
}
