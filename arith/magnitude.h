// Helpers shared by the big numbers and the list arithmetic: powers of ten,
// decimal figure counts and the bookkeeping of `highest_figure`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/bcd.h"

namespace magnitude {

// pow10[k] = 10^k for k = 0..19 (10^19 still fits in 64 unsigned bits).
inline constexpr std::array<uint64_t, 20> pow10 = [] {
    std::array<uint64_t, 20> t{};
    uint64_t p = 1;
    for (auto& v : t) {
        v = p;
        p *= 10;
    }
    return t;
}();
inline constexpr uint64_t bcd_modulus = pow10[19];  // magnitudes are kept below 10^19
static_assert(bcd_modulus / 10 == 1'000'000'000'000'000'000ULL);

// Number of decimal figures of v (0 for v = 0).
inline int figures(uint64_t v) {
    if (v == 0) return 0;
    int n = 1;
    while (n < 20 && v >= pow10[n]) ++n;
    return n;
}

// A value of `mag` (non-zero) has its leading digit at position 20 - figures;
// lower highest_figure to it.  One compare in the usual case, where the
// value is no wider than the widest one seen so far.
inline void note_figures(uint64_t mag) {
    if (mag >= pow10[20 - highest_figure]) highest_figure = 20 - figures(mag);
}

// True when some value up to `widest` would still lower highest_figure: a
// step whose values are all at most `widest` may skip noting them otherwise.
inline bool could_note(uint64_t widest) {
    return widest >= pow10[static_cast<std::size_t>(20 - highest_figure)];
}

// |v| without overflow for every 64-bit value.
inline uint64_t abs_u64(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

}  // namespace magnitude
