// SPDX-License-Identifier: MIT
// The intermediate values of the true sun and the true weekday, recorded
// when a trace is passed; true_sun_of and true_weekday_of pass none.  For the
// tests of the two equations.
#pragma once

#include <cstdint>

#include "arith/lists.h"

namespace tsurphu::core {

struct SunTrace {
    List5 anomaly{};           // mean sun - 6;45 mansions
    int32_t anomaly_x = 0;     // its sixtieths, 0..1619
    List5 half{};              // the anomaly within its half circle
    int32_t x = 0;             // its sixtieths, 0..809
    int32_t q = 0;             // step of the table, 0..5
    int32_t r = 0;             // sixtieths run in the step, 0..134
    List6 fraction_raw{};      // |change| x the run in the step, before the division by 135
    List6 fraction_divided{};  // after it, place 2 oversized
    List6 fraction{};          // normalised
    List6 correction{};        // the sun's correction
};

struct MoonTrace {
    int64_t a = 0;            // ril_cha[0] + d
    int32_t q = 0;            // step of the table, 0..13
    bool first_half = false;  // a / 14 (rounded down) even
    int32_t v = 0;            // (ril_cha[1] x 30 + d) x change
    int32_t e = 0;            // v x 15840 / 3780, smallest weekday units
    List5 l1{};               // |e| spread over places 1..4
    List5 l3{};               // the moon's correction
    List5 t{};                // mean weekday -/+ the moon's correction
    List5 t38{};              // t with place 4 in 38ths
    List5 t_sun{};            // after the sun's correction, place 4 in 38ths
};

}  // namespace tsurphu::core

#include "engine/true_day.h"

namespace tsurphu::core {

// true_sun_of and true_weekday_of (true_day.h), with the same arguments and
// results, which also fill *trace when trace is not null.  The ranges in
// the traces' comments hold for any arguments (each is taken within its
// cycle first); MoonTrace::v is narrowed modulo 2^32 for a wild d.
TrueSun true_sun_traced(const List5& mean_sun, SunTrace* trace);
List5 true_weekday_traced(const List5& mean_weekday, const std::array<int32_t, 2>& ril_cha,
                          int32_t d, const SunCorrection& sun, MoonTrace* trace);

}  // namespace tsurphu::core
