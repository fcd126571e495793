// SPDX-License-Identifier: MIT
// True sun and true weekday at the end of a lunar day.
//
// Every function here is total: any lists, anomaly and lunar day give a
// defined result within its cycle, and none checks or throws.  The lists
// are read as the counts of smallest units their places make
// (arith/units.h) and reduced into the circle, so a list that is not
// normalised stands for that count.  The calendar passes what the steps
// before give (normalised lists, an anomaly from anomaly_at, [0] 0..27,
// [1] 0..125) and lunar days 0..30, the explorer and the search test lunar
// days 0..99; the unit tests pass any int32_t, for which the moon's sums
// are formed in 64 bits and narrowed modulo 2^32.  Each call may lower
// highest_figure (arith/figures.h) in the calling thread's context, as
// the big-number sequence it stands for would.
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
// Given the mean sun at the end of a lunar day (nyi_bar: place 0 mansions,
// last place 38ths), returns the true sun, the mean sun corrected by the
// sun's equation (normalised, place 0 0..26), and that correction.
TrueSun true_sun_of(const List5& mean_sun);
// Given the mean weekday at the end of lunar day d (gza_bar: place 0
// weekdays, last place 44ths), the month's anomaly and the sun's
// correction (true_sun_of), returns the true weekday (gza_dag): the mean
// weekday corrected by the moon's equation and the sun's correction,
// normalised, [0] 0..6 the weekday on which the lunar day ends.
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
// Given a month's start (month_start) and any lunar day d, returns the
// lunar day's values: the mean gains of d lunar days (mean.h), their sums
// with the month's mean weekday and sun, and the true sun and weekday.
TrueDay true_day(const Epoch& epoch, const MonthStart& month, int32_t d);

// A month's mean weekday and sun as counts of their smallest units: at
// lunar day 0 and gained in one lunar day, with the widest place of the
// daily gains, and the month's anomaly.  Made once per month for
// true_day_end.  Given any epoch and month start, returns them; the counts
// are within their cycles (the week, the 27 mansions).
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
// Given a month's means and any lunar day d, returns where lunar day d
// ends, equal to true_day's nyi_dag and gza_dag, without the mean values on
// the way.  Returns nothing while the products this leaves out could still
// widen highest_figure in the calling thread (the caller then computes the
// whole day with true_day; engine/civil_day.h, lunar_day_end): which of the
// two a call gives depends on that state, never what the day is.
std::optional<TrueDayEnd> true_day_end(const MonthMeans& month, int32_t d);

}  // namespace tsurphu::core
