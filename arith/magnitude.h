// SPDX-License-Identifier: MIT
// Pure helpers of the big numbers and the list arithmetic: powers of ten,
// decimal figure counts and magnitudes.
#pragma once

#include <array>
#include <cstdint>

namespace tsurphu::core {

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

// |v| without overflow for every 64-bit value.
inline uint64_t abs_u64(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

}  // namespace magnitude

}  // namespace tsurphu::core
