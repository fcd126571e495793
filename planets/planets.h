// The five planets for a general day count.
#pragma once

#include <cstdint>

#include "arith/lists.h"
#include "planets/planet_tables.h"

// Particular day counts, mean, corrected and final positions of Mars,
// Jupiter, Saturn, Mercury and Venus for general day `day` (nyi_bar must
// hold the mean sun of the same lunar day).  Writes five calendar lines
// while printing_calendar is set and eleven report lines while reporting
// is set.
void calc_planets(int32_t day);
// dest = 27 x count;0,0,0,0,0 / P with P and R the planet's period and
// radix (fifth radix R, sixth radix 1): count x 27 / P mansions, place 0
// not reduced.
void calc_mean_list(List6& dest, int32_t count, Planet planet);
