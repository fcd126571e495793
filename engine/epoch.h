// SPDX-License-Identifier: MIT
// The epoch: the constants every step of the Tsurphu calculation starts
// from.  The calendar has one, the Tsurphu epoch of 1852 (lunation 0 is
// month 3 of 1852); a step takes the epoch as an argument, so a run that
// has not loaded one (all zero) computes with zeros, as the explorer's
// first display before any epoch is chosen would.  A step reads its epoch
// as given, without a check; the radices of the last places are the
// constants below, not fields, so the all-zero epoch divides by nothing.
#pragma once

#include <cstdint>

#include "arith/lists.h"

namespace tsurphu::core {

// The radices of the last places, the same for every epoch: 44ths in the
// weekday lists, 38ths in the sun and mansion lists.
inline constexpr int32_t epoch_gza_frac = 44;
inline constexpr int32_t epoch_nyi_frac = 38;

struct Epoch {
    int32_t index = 0;             // which epoch this is; 1 = Tsurphu 1852
    int32_t year = 0;              // year whose third month has lunation 0
    int32_t zla_dag_add = 0;       // intercalation index of lunation 0
    int32_t ril_cha_add = 0;       // whole-step offset of the moon's anomaly
    int32_t ril_cha_frac_add = 0;  // anomaly offset in 126ths of a step
    List5 gza_dru_add{};           // mean weekday gained in one lunar month
    List5 gza_dru_epoch{};         // mean weekday at the start of lunation 0
    List5 nyi_dru_add{};           // mean sun gained in one lunar month
    List5 nyi_dru_epoch{};         // mean sun at the start of lunation 0
    List5 tshes_gza_add{};         // mean weekday gained in one lunar day
    List5 tshes_nyi_add{};         // mean sun gained in one lunar day
    int32_t jd_offset = 0;         // Julian day number of general day 0
    int32_t gza_offset = 0;        // weekday of general day 0 (0 = Saturday)
    int32_t rahu_epoch = 0;        // months added before Rahu's cycle is taken
    int32_t mercury_epoch = 0;     // the planets' day offsets
    int32_t venus_epoch = 0;
    int32_t mars_epoch = 0;
    int32_t jupiter_epoch = 0;
    int32_t saturn_epoch = 0;

    friend bool operator==(const Epoch&, const Epoch&) = default;
};

// Given any epoch, returns it with the mean motions every epoch shares
// (last place in 44ths or 38ths) set: the monthly and daily gains; the
// other fields are kept.
constexpr Epoch with_common_motions(Epoch e) {
    e.nyi_dru_add = {2, 10, 58, 2, 20, 0};   // sun per lunar month
    e.gza_dru_add = {1, 31, 50, 0, 30, 0};   // weekday per lunar month
    e.tshes_gza_add = {0, 59, 3, 0, 30, 0};  // weekday per lunar day
    e.tshes_nyi_add = {0, 4, 21, 5, 26, 0};  // sun per lunar day
    return e;
}

// The Tsurphu epoch of 1852 (a constant of each translation unit).
constexpr Epoch epoch_1852 = [] {
    Epoch e = with_common_motions(Epoch{});
    e.index = 1;
    e.gza_dru_epoch = {2, 9, 46, 1, 10, 0};
    e.nyi_dru_epoch = {0, 16, 51, 3, 18, 0};
    e.year = 1852;
    e.zla_dag_add = 14;
    e.ril_cha_add = -27;
    e.ril_cha_frac_add = -54;
    e.gza_offset = 2;
    e.jd_offset = 2397598;
    e.rahu_epoch = 180;
    e.mercury_epoch = 3003;
    e.venus_epoch = 686;
    e.mars_epoch = 262;
    e.jupiter_epoch = 2583;
    e.saturn_epoch = 437;
    return e;
}();

}  // namespace tsurphu::core
