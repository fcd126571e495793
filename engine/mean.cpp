// SPDX-License-Identifier: MIT
// Mean weekday and mean sun: at the start of a month and at the end of a
// lunar day, and the set-up of one month.
#include "engine/mean.h"

#include <cstdint>

#include "arith/lists.h"
#include "engine/month.h"
#include "engine/state.h"

namespace {

constexpr int32_t week = 7;                       // place 0 of weekday lists
constexpr int32_t mansions = 27;                  // place 0 of sun lists
constexpr int32_t units_per_whole = 60 * 60 * 6;  // before the last place: 21600

// mul_gen takes every factor but INT32_MIN, whose negation is no int (only
// a wild typed date or month count can give it).  Adding one whole cycle of
// smallest units (m x 21600 x r4) to the factor leaves the product, taken
// modulo the cycle, unchanged.
int32_t list_factor(int32_t n, int32_t m, int32_t r4) {
    if (n != INT32_MIN) return n;
    return static_cast<int32_t>(int64_t{n} + int64_t{m} * units_per_whole * r4);
}

}  // namespace

// gza_dru = n x gza_dru_add + gza_dru_epoch, modulo the week, last place in
// 44ths; a negative n gives the complement within the week.
void calc_gza_dru(int32_t n) {
    mul_gen(cs.gza_dru, cs.gza_dru_add, list_factor(n, week, epoch_gza_frac), week, epoch_gza_frac);
    add_gen(cs.gza_dru, cs.gza_dru, cs.gza_dru_epoch, week, epoch_gza_frac);
}

// nyi_dru = n x nyi_dru_add + nyi_dru_epoch, modulo 27 mansions, last place
// in 38ths.
void calc_nyi_dru(int32_t n) {
    mul_gen(cs.nyi_dru, cs.nyi_dru_add, list_factor(n, mansions, epoch_nyi_frac), mansions,
            epoch_nyi_frac);
    add_gen(cs.nyi_dru, cs.nyi_dru, cs.nyi_dru_epoch, mansions, epoch_nyi_frac);
}

// tshes_gza = d x tshes_gza_add (modulo the week).
void calc_tshes_gza(int32_t d) {
    mul_gen(cs.tshes_gza, cs.tshes_gza_add, list_factor(d, week, epoch_gza_frac), week,
            epoch_gza_frac);
}

// tshes_nyi = d x tshes_nyi_add (modulo 27 mansions).
void calc_tshes_nyi(int32_t d) {
    mul_gen(cs.tshes_nyi, cs.tshes_nyi_add, list_factor(d, mansions, epoch_nyi_frac), mansions,
            epoch_nyi_frac);
}

// The month of tib_year / tib_month: the month count (kept as it is while
// the regular half of a doubled month is pending), the doubled-month rule,
// then the mean weekday and sun at the month's start and the anomaly.
void prepare_month() {
    if (cs.leap_pending == 0) calc_zla_dag(cs.tib_year, cs.tib_month);
    adjust_month();
    cs.month_count = cs.zla_dag[0];
    calc_gza_dru(cs.month_count);
    calc_nyi_dru(cs.month_count);
    calc_ril_cha(cs.month_count);
}
