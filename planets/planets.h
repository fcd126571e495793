// SPDX-License-Identifier: MIT
// The five planets for a general day count.
#pragma once

#include <array>
#include <cstdint>

#include "arith/lists.h"
#include "engine/epoch.h"
#include "planets/planet_tables.h"

namespace tsurphu::core {

// One planet's values for a day: particular day count (Mercury in
// hundredths of a day, Venus in tenths), mean position, slowly corrected
// position (the outer planets: their mean; Mercury, Venus: the mean sun,
// their fast base) and final position.
struct PlanetPosition {
    int32_t sgos_zhag = 0;
    List6 mean{}, dal{}, myur{};

    friend bool operator==(const PlanetPosition&, const PlanetPosition&) = default;
};

// The five planets, indexed by Planet, and the mean sun with its last place
// in 13ths that Mercury and Venus start from.
struct Planets {
    std::array<PlanetPosition, 5> planet{};
    List6 nyi_bar13{};

    const PlanetPosition& operator[](Planet p) const { return planet[static_cast<size_t>(p)]; }
    friend bool operator==(const Planets&, const Planets&) = default;
};

// Given a general day count (any int) and the mean sun of the same lunar
// day (nyi_bar), returns the five planets of that day.
Planets planets_on(const Epoch& epoch, int32_t day, const List5& mean_sun);

// What the calendar and the report show of a planet: its particular day
// count, the position given as "dal" (the outer planets' slowly corrected
// position, Mercury's and Venus's mean position) and the final position.
struct PlanetShown {
    int32_t sgos_zhag;
    List6 dal;
    List6 myur;
};
PlanetShown planet_shown(const Planets& planets, Planet planet);

}  // namespace tsurphu::core
