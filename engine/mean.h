// SPDX-License-Identifier: MIT
// Mean weekday and mean sun, and the set-up of one month.
#pragma once

#include <cstdint>

// gza_dru = gza_dru_epoch + n x gza_dru_add (mod 7, last radix gza_frac)
void calc_gza_dru(int32_t n);
// nyi_dru = nyi_dru_epoch + n x nyi_dru_add (mod 27, last radix nyi_frac)
void calc_nyi_dru(int32_t n);
// tshes_gza = d x tshes_gza_add
void calc_tshes_gza(int32_t d);
// tshes_nyi = d x tshes_nyi_add
void calc_tshes_nyi(int32_t d);
// The month of tib_year / tib_month (and leap_pending): calc_zla_dag unless
// the second half of a doubled month is pending, adjust_month,
// month_count = zla_dag[0], then gza_dru, nyi_dru and ril_cha.
void prepare_month();
