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
// Where lunar day d of the prepared month ends, without the rest of its
// state: tib_day, nyi_corr_add, nyi_dag and gza_dag as calc_true_day writes
// them, from the month's mean lists and d; tshes_gza, tshes_nyi, gza_bar,
// nyi_bar and the scratch lists keep what they held.  False, with nothing
// written, while the products this leaves out could still widen
// highest_figure (the caller then computes the whole day).
bool calc_true_day_end(int32_t d);
