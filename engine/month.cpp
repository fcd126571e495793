// SPDX-License-Identifier: MIT
// Month count, doubled months and the moon's anomaly at the start of a month.
//
// Sums and products are formed in 64 bits and narrowed with static_cast
// (modulo 2^32, well defined), so a year or month far outside the calendar
// gives some month count but never an overflow.
#include "engine/month.h"

#include "arith/residue.h"
#include "engine/state.h"

namespace {

constexpr int32_t index_cycle = 65;        // intercalation index runs 0..64
constexpr int32_t anomaly_steps = 28;      // whole steps of the anomaly cycle
constexpr int32_t anomaly_fraction = 126;  // 126ths of a step

// v + delta modulo 2^32.
int32_t wrapped_add(int32_t v, int64_t delta) {
    return static_cast<int32_t>(v + delta);
}

}  // namespace

// Reads epoch_year, zla_dag_add.  Writes zla_dag: [0] months since month 3
// of the epoch year plus the intercalary months passed, [1] index 0..64.
// Before the epoch month both are 0.
void calc_zla_dag(int32_t year, int32_t month) {
    const int64_t b = (int64_t{year} - cs.epoch_year) * 12 + month - 3;  // months since the epoch
    if (b < 0) {
        cs.zla_dag = {0, 0};
        return;
    }
    const int64_t c = 2 * b + cs.zla_dag_add;  // >= 0 with the epoch's index 14
    cs.zla_dag[1] = static_cast<int32_t>(residue(c, index_cycle));
    cs.zla_dag[0] = static_cast<int32_t>(b + floor_div(c, index_cycle));
}

// An index of 0 or 1 doubles the month number: the intercalary month comes
// first (count - 1, cor_month = -tib_month, leap_pending 1), the regular one
// at the next month step (count + 1 again, leap_pending 0).  Month 0 of a
// month that is not doubled is shown as 12.
void adjust_month() {
    const int32_t r = cs.zla_dag[1];
    if (r == 0 || r == 1) {
        if (cs.leap_pending == 0) {
            cs.zla_dag[0] = wrapped_add(cs.zla_dag[0], -1);
            cs.leap_pending = 1;
            cs.cor_month = wrapped_add(0, -int64_t{cs.tib_month});
        } else {
            cs.zla_dag[0] = wrapped_add(cs.zla_dag[0], 1);
            cs.leap_pending = 0;
            cs.cor_month = cs.tib_month;
        }
        return;
    }
    cs.cor_month = cs.tib_month == 0 ? 12 : cs.tib_month;
}

// Reads ril_cha_add, ril_cha_frac_add.  Writes ril_cha: [0] steps 0..27,
// [1] 126ths 0..125; two steps and one 126th per month count.  Months
// before the epoch (n < 0) take the residues and the rounded-down carry.
void calc_ril_cha(int32_t n) {
    const int64_t x = int64_t{n} + cs.ril_cha_frac_add;    // in 126ths of a step
    const int64_t carry = floor_div(x, anomaly_fraction);  // negative when x is
    cs.ril_cha[1] = static_cast<int32_t>(residue(x, anomaly_fraction));
    cs.ril_cha[0] =
        static_cast<int32_t>(residue(2 * int64_t{n} + cs.ril_cha_add + carry, anomaly_steps));
}
