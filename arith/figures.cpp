// SPDX-License-Identifier: MIT
// The width statistic of the big numbers (see figures.h).
#include "arith/figures.h"

namespace tsurphu::core {

constinit thread_local int highest_figure = 20;

}  // namespace tsurphu::core
