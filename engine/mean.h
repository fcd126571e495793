// SPDX-License-Identifier: MIT
// Mean weekday and mean sun, and the start of one month.
#pragma once

#include <array>
#include <cstdint>

#include "arith/lists.h"
#include "engine/epoch.h"

namespace tsurphu::core {

// gza_dru: the mean weekday at the start of month count n,
// gza_dru_epoch + n x gza_dru_add (mod 7, last radix gza_frac).
List5 mean_weekday_at(const Epoch& epoch, int32_t n);
// nyi_dru: the mean sun at the start of month count n,
// nyi_dru_epoch + n x nyi_dru_add (mod 27, last radix nyi_frac).
List5 mean_sun_at(const Epoch& epoch, int32_t n);
// tshes_gza: the mean weekday gained in d lunar days, d x tshes_gza_add.
List5 weekday_gain(const Epoch& epoch, int32_t d);
// tshes_nyi: the mean sun gained in d lunar days, d x tshes_nyi_add.
List5 sun_gain(const Epoch& epoch, int32_t d);

// What a month's lunar days are computed from: its month count, the mean
// weekday and sun at its start, and the moon's anomaly.
struct MonthStart {
    int32_t count = 0;
    List5 gza_dru{};
    List5 nyi_dru{};
    std::array<int32_t, 2> ril_cha{};

    friend bool operator==(const MonthStart&, const MonthStart&) = default;
};
// Given a month count, returns the start of that month.
MonthStart month_start(const Epoch& epoch, int32_t count);

}  // namespace tsurphu::core
