// SPDX-License-Identifier: MIT
// The type of a Julian day number throughout the tree: a civil day counted
// from 1 January 4713 BC (proleptic Julian calendar), noon to noon.  Both
// traditions, the library's plans and the menu program's run state name
// their civil days with it.  64 bits, so that the sums and differences of
// days and engine/phugpa's products in its common unit of the day never
// overflow; the Tsurphu engine's days are formed in 32 bits as they always
// were, and the public Day keeps its int32_t field.
#pragma once

#include <cstdint>

namespace tsurphu::core {

using JulianDay = std::int64_t;

}  // namespace tsurphu::core
