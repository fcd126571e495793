// SPDX-License-Identifier: MIT
// Mean weekday and mean sun, and the start of one month.
#pragma once

#include <array>
#include <cstdint>

#include "arith/lists.h"
#include "engine/epoch.h"

namespace tsurphu::core {

// Every function here is total: any epoch (the loaded one, or all zero
// before one is loaded) and any int32_t argument give a defined result, the
// list reduced into its cycle; none checks or throws.  The menu program
// passes lunations 0..100782 (month 3 of 1852 to month 13 of 9999) and
// the lunation before each (day_before_month, engine/civil_day.h), the
// library lunations 9..100782 (its years 1853..9999 and the month on either side);
// lunar days are 0..30, and 0..99 in the explorer and the search test.  A
// lunation or day further out (the unit tests pass them) gives the same formula taken
// modulo the cycle, with no overflow: INT32_MIN, whose negation is no int,
// is replaced by a factor that leaves the product unchanged modulo the
// cycle.

// gza_dru: given any lunation n, returns the mean weekday at the start of
// lunation n, gza_dru_epoch + n x gza_dru_add (place 0 modulo 7, last
// radix gza_frac); a negative n gives the complement within the week.
List5 mean_weekday_at(const Epoch& epoch, int32_t n);
// nyi_dru: given any lunation n, returns the mean sun at the start of
// lunation n, nyi_dru_epoch + n x nyi_dru_add (place 0 modulo 27, last
// radix nyi_frac).
List5 mean_sun_at(const Epoch& epoch, int32_t n);
// tshes_gza: given any d, returns the mean weekday gained in d lunar days,
// d x tshes_gza_add (place 0 modulo 7).
List5 weekday_gain(const Epoch& epoch, int32_t d);
// tshes_nyi: given any d, returns the mean sun gained in d lunar days,
// d x tshes_nyi_add (place 0 modulo 27).
List5 sun_gain(const Epoch& epoch, int32_t d);

// What a month's lunar days are computed from: its lunation, the mean
// weekday and sun at its start, and the moon's anomaly.
struct MonthStart {
    int32_t lunation = 0;
    List5 gza_dru{};
    List5 nyi_dru{};
    std::array<int32_t, 2> ril_cha{};

    friend bool operator==(const MonthStart&, const MonthStart&) = default;
};
// Given any lunation, returns the start of that month: the lunation, its
// mean weekday and sun (above) and its anomaly (anomaly_at, engine/month.h,
// [0] 0..27, [1] 0..125).  Total, as above.
MonthStart month_start(const Epoch& epoch, int32_t lunation);

}  // namespace tsurphu::core
