// SPDX-License-Identifier: MIT
// True sun and true weekday at the end of a lunar day.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "arith/lists.h"
#include "engine/epoch.h"
#include "engine/mean.h"

namespace tsurphu::core {

// The sun's correction at the end of a lunar day, which the true weekday
// takes on too: its amount in mansions (last place 38ths), added to the
// mean sun when the anomaly is in its second half, else subtracted.
struct SunCorrection {
    List5 amount{};
    bool added = false;
};

// The true sun (nyi_dag) and the correction that made it.
struct TrueSun {
    List5 nyi_dag{};
    SunCorrection correction;
};
// Given the mean sun at the end of a lunar day (nyi_bar), returns the true
// sun: the mean sun corrected by the sun's equation.
TrueSun true_sun_of(const List5& mean_sun);
// Given the mean weekday at the end of lunar day d (gza_bar), the month's
// anomaly and the sun's correction, returns the true weekday (gza_dag): the
// mean weekday corrected by the moon's equation and the sun's correction.
List5 true_weekday_of(const List5& mean_weekday, const std::array<int32_t, 2>& ril_cha, int32_t d,
                      const SunCorrection& sun);

// Every value of one lunar day on the way to where it ends.
struct TrueDay {
    List5 tshes_gza{};  // mean weekday gained by the end of the lunar day
    List5 tshes_nyi{};  // mean sun gained by the end of the lunar day
    List5 gza_bar{};    // mean weekday at the end of the lunar day
    List5 nyi_bar{};    // mean sun at the end of the lunar day
    List5 nyi_dag{};    // true sun at the end of the lunar day
    List5 gza_dag{};    // true weekday: [0] weekday it ends on, [1..4] time of day

    friend bool operator==(const TrueDay&, const TrueDay&) = default;
};
// Given a month's start and a lunar day d, returns the lunar day's values.
TrueDay true_day(const Epoch& epoch, const MonthStart& month, int32_t d);

// A month's mean weekday and sun as counts of their smallest units: at
// lunar day 0 and gained in one lunar day, with the widest place of the
// daily gains, and the month's anomaly.  Made once per month for
// true_day_end.
struct MonthMeans {
    uint64_t weekday, sun;
    uint64_t weekday_gain, sun_gain;
    uint64_t gain_place;
    std::array<int32_t, 2> ril_cha;
};
MonthMeans month_means(const Epoch& epoch, const MonthStart& start);

// Where a lunar day ends: the true sun and the true weekday, as true_day
// gives them.
struct TrueDayEnd {
    List5 nyi_dag{}, gza_dag{};
};
// Where lunar day d of the month ends, from the month's means, without the
// mean values on the way.  Nothing while the products this leaves out could
// still widen highest_figure (the caller then computes the whole day).
std::optional<TrueDayEnd> true_day_end(const MonthMeans& month, int32_t d);

}  // namespace tsurphu::core
