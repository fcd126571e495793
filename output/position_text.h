// SPDX-License-Identifier: MIT
// A position as the calendar files and the report show it: "w;a,b,c,d",
// the whole units and the four fractional places of a list.
#pragma once

#include "arith/lists.h"
#include "output/line_builder.h"

namespace tsurphu::output {

inline LineBuilder& put_position(LineBuilder& line, const core::List& p) {
    return line.numbers<5>({p[0], p[1], p[2], p[3], p[4]}, {';', ',', ',', ','});
}

}  // namespace tsurphu::output
