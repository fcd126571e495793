// mul_gen with a memo of recent products, the lookup inline: the calendar
// multiplies the same daily gains by the same lunar days month after month.
// A hit gives the stored places and notes the stored width, as computing
// again would.  Included by arith/lists.h only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "arith/lists.h"
#include "arith/magnitude.h"

namespace list_products {

struct MulMemo {
    List5 source{};
    int32_t factor = -1;  // no product is stored with a negative factor
    int32_t m = 0, r4 = 0;
    List5 result{};
    uint64_t widest = 0;
};
inline constexpr std::size_t memo_slots = 256;
extern constinit thread_local std::array<MulMemo, memo_slots> mul_memo;

inline MulMemo& memo_slot(const List5& source, int32_t factor, int32_t m, int32_t r4) {
    // The factor (a lunar day, a month count) spreads the calendar's
    // products well; two places of the source tell its lists apart.
    const auto h = static_cast<uint32_t>(factor) + 31u * static_cast<uint32_t>(source[1]) +
                   7u * static_cast<uint32_t>(source[4]) + static_cast<uint32_t>(m) +
                   static_cast<uint32_t>(r4);
    return mul_memo[h & (memo_slots - 1)];
}

inline bool same_places(const List5& a, const List5& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3] && a[4] == b[4];
}

// The product computed (and stored when it is of the usual kind).
void mul_gen_computed(List5& result, const List5& source, int32_t factor, int32_t m, int32_t r4);

}  // namespace list_products

inline void mul_gen(List5& result, const List5& source, int32_t factor, int32_t m, int32_t r4) {
    using namespace list_products;
    const MulMemo& memo = memo_slot(source, factor, m, r4);
    if (memo.factor == factor && factor >= 0 && memo.m == m && memo.r4 == r4 &&
        same_places(memo.source, source)) {
        if (memo.widest != 0) magnitude::note_figures(memo.widest);
        for (int k = 0; k < 5; ++k) result[k] = memo.result[k];
        return;
    }
    mul_gen_computed(result, source, factor, m, r4);
}
