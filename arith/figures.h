// SPDX-License-Identifier: MIT
// The width statistic of the big numbers: `highest_figure`.
//
// Over the whole run it records the lowest digit position (1..20) that
// l2bcd has written or at which a bcd_mul product had its leading digit,
// so 20 - highest_figure is the widest value, in decimal figures, that any
// big-number conversion or product has held.  The program prints it in its
// report ("Highest figures used").  It starts at 20 and only ever
// decreases; every routine that stands in for a big-number sequence notes
// the values that sequence would convert or multiply, so the statistic
// moves exactly as the digit-by-digit loops would move it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "arith/magnitude.h"

namespace tsurphu::core {

// Lowest digit position used so far (starts at 20, only ever decreases).
// Thread-current, as arith/state.h lists.
extern constinit thread_local int highest_figure;

// The highest_figure of a context that notes nothing: the widest a value
// of the big numbers can be, as every magnitude stays below 10^19
// (magnitude::bcd_modulus).  With it, note_figures never lowers the
// statistic and could_note is false for every width the big numbers can
// hold, so every step skips the work of noting; the values computed are
// the same.  A library call
// runs in such a context (lib/context.cpp): it keeps no width statistic.
inline constexpr int note_nothing = 1;
static_assert(magnitude::pow10[20 - note_nothing] == magnitude::bcd_modulus);

// A value of `mag` (non-zero) has its leading digit at position 20 - figures;
// lower highest_figure to it.  One compare in the usual case, where the
// value is no wider than the widest one seen so far.
inline void note_figures(uint64_t mag) {
    if (mag >= magnitude::pow10[static_cast<std::size_t>(20 - highest_figure)])
        highest_figure = 20 - magnitude::figures(mag);
}

// True when some value up to `widest` would still lower highest_figure: a
// step whose values are all at most `widest` may skip noting them otherwise.
inline bool could_note(uint64_t widest) {
    return widest >= magnitude::pow10[static_cast<std::size_t>(20 - highest_figure)];
}

}  // namespace tsurphu::core
