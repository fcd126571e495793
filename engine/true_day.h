// True sun and true weekday at the end of a lunar day.
#pragma once

#include <cstdint>

#include "arith/lists.h"

// nyi_dag = mean sun corrected by the sun's equation; sets nyi_corr_add and
// leaves the correction in tmp_c for calc_gza_dag.
void calc_nyi_dag(const List5& mean_sun);
// gza_dag = mean weekday corrected by the moon's equation (from ril_cha and
// tib_day) and by the sun's correction in tmp_c.
void calc_gza_dag(const List5& mean_weekday);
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

// Where lunar day d of the month ends, without the rest of its state:
// tib_day, nyi_corr_add, nyi_dag and gza_dag as calc_true_day writes them;
// tshes_gza, tshes_nyi, gza_bar, nyi_bar and the scratch lists keep what
// they held.  False, with nothing written, while the products this leaves
// out could still widen highest_figure (the caller then computes the whole
// day).
bool calc_true_day_end(const MonthMeans& month, int32_t d);
