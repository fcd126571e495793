// SPDX-License-Identifier: MIT
// True sun and true weekday at the end of a lunar day.
#pragma once

#include <cstdint>
#include <optional>

#include "arith/lists.h"

// The sun's correction at the end of a lunar day, which the true weekday
// takes on too: its amount in mansions (last place 38ths), added to the
// mean sun when the anomaly is in its second half, else subtracted.
struct SunCorrection {
    List5 amount{};
    bool added = false;
};

// nyi_dag = mean sun corrected by the sun's equation; returns the
// correction for calc_gza_dag.
SunCorrection calc_nyi_dag(const List5& mean_sun);
// gza_dag = mean weekday corrected by the moon's equation (from ril_cha and
// tib_day) and by the sun's correction.
void calc_gza_dag(const List5& mean_weekday, const SunCorrection& sun);
// The whole lunar day d (tib_day must already be d): tshes_gza, tshes_nyi,
// gza_bar, nyi_bar, then calc_nyi_dag and calc_gza_dag.
void calc_true_day(int32_t d);
// The prepared month's mean weekday and sun as counts of their smallest
// units: at lunar day 0 and gained in one lunar day, with the radices and
// the widest place of the daily gains.  Made once per month for
// calc_true_day_end.
struct MonthMeans {
    uint64_t weekday, sun;
    uint64_t weekday_gain, sun_gain;
    uint64_t gain_place;
};
MonthMeans month_means();

// Where a lunar day ends: the true sun and the true weekday, as
// calc_true_day leaves them in nyi_dag and gza_dag.
struct TrueDayEnd {
    List5 nyi_dag{}, gza_dag{};
};
// Where lunar day d of the prepared month ends, from the month's means and
// ril_cha, without the mean values on the way; the state is not written.
// Nothing while the products this leaves out could still widen
// highest_figure (the caller then computes the whole day).
std::optional<TrueDayEnd> calc_true_day_end(const MonthMeans& month, int32_t d);
