// A five-place position as one count of its last place, and back.
//
// For lists whose places lie within their radices (60, 60, 6, r4, place 0
// below m) the place-by-place sum and difference of add_gen and sub_gen
// are the sum and difference of these counts modulo the whole cycle of
// m x 21600 x r4 units: a carry or borrow of one between places is exactly
// what the count does.  Steps that chain several sums and differences of
// such lists can therefore run on counts and give their lists at the end.
#pragma once

#include <cstdint>

#include "arith/lists.h"

namespace units {

// The radix of the last place: N when it is known at compile time (the
// divisions by it become multiplications), else the run-time value n.  A
// run-time radix that is not positive (no epoch sets one) counts as 1, so
// every cycle is positive.
template <int32_t N>
struct Radix {
    static_assert(N >= 0);
    int32_t n = N;
    constexpr int64_t value() const {
        if constexpr (N > 0) return N;
        return n > 0 ? n : 1;
    }
    template <class U>
    constexpr U divide(U x) const {
        if constexpr (N > 0) return x / U{N};
        return x / static_cast<U>(value());
    }
};
using AnyRadix = Radix<0>;

// Units in one whole (place 0) and in one sixtieth (place 1).
template <class R>
constexpr int64_t per_whole(R r4) {
    return 60 * 60 * 6 * r4.value();
}
template <class R>
constexpr int64_t per_sixtieth(R r4) {
    return 60 * 6 * r4.value();
}

// The count of places 0..4.  Any int places give a defined count (below
// 2^63 in magnitude); it stands for the list only when the list is
// normalised.
template <class R>
constexpr int64_t of(const List& l, R r4) {
    return (((int64_t{l[0]} * 60 + l[1]) * 60 + l[2]) * 6 + l[3]) * r4.value() + l[4];
}

namespace detail {
template <class U, class R>
constexpr void put_places(List& l, U x, R r4) {
    const U q4 = r4.template divide<U>(x);
    l[4] = static_cast<int32_t>(x - q4 * static_cast<U>(r4.value()));
    const U q3 = q4 / 6;
    l[3] = static_cast<int32_t>(q4 - q3 * 6);
    const U q2 = q3 / 60;
    l[2] = static_cast<int32_t>(q3 - q2 * 60);
    const U q1 = q2 / 60;
    l[1] = static_cast<int32_t>(q2 - q1 * 60);
    l[0] = static_cast<int32_t>(q1);
}
}  // namespace detail

// u (0 <= u, a whole number of units) as places 0..4 of `l`, place 0 not
// reduced; place 5 is left alone.  The calendar's cycles are far below
// 2^32 units, which keeps the divisions short.
template <class R>
constexpr void to_list(List& l, int64_t u, R r4) {
    const auto x = static_cast<uint64_t>(u);
    if (x <= UINT32_MAX)
        detail::put_places<uint32_t>(l, static_cast<uint32_t>(x), r4);
    else
        detail::put_places<uint64_t>(l, x, r4);
}

// u taken into [0, cycle) when it lies within one cycle of it, as a single
// sum or difference of two counts in [0, cycle) does.  cycle > 0.
constexpr int64_t wrap(int64_t u, int64_t cycle) {
    if (u < 0) return u + cycle;
    if (u >= cycle) return u - cycle;
    return u;
}

// The non-negative residue of any u; no division when u is already one.
constexpr int64_t within(int64_t u, int64_t cycle) {
    if (u >= 0 && u < cycle) return u;
    const int64_t r = u % cycle;
    return r < 0 ? r + cycle : r;
}

}  // namespace units
