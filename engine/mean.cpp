// SPDX-License-Identifier: MIT
// Mean weekday and mean sun: at the start of a month and gained over lunar
// days, and the start of one month.
#include "engine/mean.h"

#include <cstdint>

#include "arith/lists.h"
#include "engine/month.h"

namespace tsurphu::core {

namespace {

constexpr int32_t week = 7;                       // place 0 of weekday lists
constexpr int32_t mansions = 27;                  // place 0 of sun lists
constexpr int32_t units_per_whole = 60 * 60 * 6;  // before the last place: 21600

// mul_gen takes every factor but INT32_MIN, whose negation is no int (only
// a wild typed date or lunation can give it).  Adding one whole cycle of
// smallest units (m x 21600 x r4) to the factor leaves the product, taken
// modulo the cycle, unchanged.
int32_t list_factor(int32_t n, int32_t m, int32_t r4) {
    if (n != INT32_MIN) return n;
    return static_cast<int32_t>(int64_t{n} + int64_t{m} * units_per_whole * r4);
}

}  // namespace

// A negative n gives the complement within the week.
List5 mean_weekday_at(const Epoch& epoch, int32_t n) {
    List5 g{};
    mul_gen(g, epoch.gza_dru_add, list_factor(n, week, epoch_gza_frac), week, epoch_gza_frac);
    add_gen(g, g, epoch.gza_dru_epoch, week, epoch_gza_frac);
    return g;
}

List5 mean_sun_at(const Epoch& epoch, int32_t n) {
    List5 s{};
    mul_gen(s, epoch.nyi_dru_add, list_factor(n, mansions, epoch_nyi_frac), mansions,
            epoch_nyi_frac);
    add_gen(s, s, epoch.nyi_dru_epoch, mansions, epoch_nyi_frac);
    return s;
}

List5 weekday_gain(const Epoch& epoch, int32_t d) {
    List5 g{};
    mul_gen(g, epoch.tshes_gza_add, list_factor(d, week, epoch_gza_frac), week, epoch_gza_frac);
    return g;
}

List5 sun_gain(const Epoch& epoch, int32_t d) {
    List5 s{};
    mul_gen(s, epoch.tshes_nyi_add, list_factor(d, mansions, epoch_nyi_frac), mansions,
            epoch_nyi_frac);
    return s;
}

MonthStart month_start(const Epoch& epoch, int32_t lunation) {
    return {lunation, mean_weekday_at(epoch, lunation), mean_sun_at(epoch, lunation),
            anomaly_at(epoch, lunation)};
}

}  // namespace tsurphu::core
