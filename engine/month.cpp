// SPDX-License-Identifier: MIT
// Lunation, doubled months and the moon's anomaly at the start of a month.
//
// Sums and products are formed in 64 bits and narrowed with static_cast
// (modulo 2^32, well defined), so a year or month far outside the calendar
// gives some lunation but never an overflow.
#include "engine/month.h"

#include "arith/residue.h"

namespace tsurphu::core {

namespace {

constexpr int32_t index_cycle = 65;        // intercalation index runs 0..64
constexpr int32_t anomaly_steps = 28;      // whole steps of the anomaly cycle
constexpr int32_t anomaly_fraction = 126;  // 126ths of a step

// v + delta modulo 2^32.
int32_t wrapped_add(int32_t v, int64_t delta) {
    return static_cast<int32_t>(v + delta);
}

}  // namespace

Intercalation intercalation(const Epoch& epoch, int64_t b) {
    const int64_t c = 2 * b + epoch.zla_dag_add;
    return {b + floor_div(c, index_cycle), static_cast<int32_t>(residue(c, index_cycle))};
}

std::array<int32_t, 2> lunation_of(const Epoch& epoch, int32_t year, int32_t month) {
    const int64_t b = (int64_t{year} - epoch.year) * 12 + month - 3;  // months since the epoch
    if (b < 0) return {0, 0};
    const Intercalation i = intercalation(epoch, b);
    return {static_cast<int32_t>(i.lunation), i.index};
}

MonthTurn adjust_month(int32_t lunation, int32_t index, int32_t leap_pending, int32_t month) {
    if (doubles_month(index)) {
        if (leap_pending == 0)
            return {wrapped_add(lunation, -1), 1, wrapped_add(0, -int64_t{month})};
        return {wrapped_add(lunation, 1), 0, month};
    }
    return {lunation, leap_pending, month == 0 ? 12 : month};
}

// Two steps and one 126th per lunation.  Months before the epoch
// (n < 0) take the residues and the rounded-down carry.
std::array<int32_t, 2> anomaly_at(const Epoch& epoch, int32_t n) {
    const int64_t x = int64_t{n} + epoch.ril_cha_frac_add;  // in 126ths of a step
    const int64_t carry = floor_div(x, anomaly_fraction);   // negative when x is
    return {
        static_cast<int32_t>(residue(2 * int64_t{n} + epoch.ril_cha_add + carry, anomaly_steps)),
        static_cast<int32_t>(residue(x, anomaly_fraction))};
}

}  // namespace tsurphu::core
