// SPDX-License-Identifier: MIT
// The five planets for a general day count.
#pragma once

#include <cstdint>

#include "arith/lists.h"
#include "planets/planet_tables.h"

// Particular day counts, mean, corrected and final positions of Mars,
// Jupiter, Saturn, Mercury and Venus for general day `day` (nyi_bar must
// hold the mean sun of the same lunar day), in the state.
void calc_planets(int32_t day);

// What the calendar and the report show of a planet after calc_planets:
// its particular day count, the position given as "dal" (the outer
// planets' slowly corrected position, Mercury's and Venus's mean position)
// and the final position.
struct PlanetShown {
    int32_t sgos_zhag;
    List6 dal;
    List6 myur;
};
PlanetShown planet_shown(Planet planet);
