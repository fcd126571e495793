// SPDX-License-Identifier: MIT
// Mars, Jupiter, Saturn, Mercury and Venus for one general day count.
//
// Every planet runs through the same steps, driven by its PlanetTable and
// by the state values it owns (PlanetSlots): particular day count, mean
// position, slow correction, fast correction.  The steps work on counts of
// smallest units (arith/units.h), split into the state lists as
// they come.  The outer planets correct their own mean position slowly and
// take the mean sun as the fast anomaly's source; Mercury and Venus correct
// the mean sun slowly with their own tables and take their mean position as
// the source.
#include "planets/planets.h"

#include <array>
#include <utility>

#include "arith/units.h"
#include "engine/state.h"
#include "planets/corrections.h"
#include "planets/noted_widths.h"
#include "planets/planet_tables.h"

namespace {

// The state values of one planet.
struct PlanetSlots {
    int32_t CalcState::*epoch;
    int32_t CalcState::*sgos_zhag;
    List6 CalcState::*mean;
    List6 CalcState::*dal;  // outer planets: mean after the slow correction;
                            // Mercury, Venus: mean sun after it (the fast base)
    List6 CalcState::*myur;
};

// Indexed by Planet, like planet_tables.
constexpr std::array<PlanetSlots, 5> planet_slots = {{
    {&CalcState::mars_epoch, &CalcState::mars_sgos_zhag, &CalcState::mars_mean,
     &CalcState::mars_dal, &CalcState::mars_myur},
    {&CalcState::jupiter_epoch, &CalcState::jupiter_sgos_zhag, &CalcState::jupiter_mean,
     &CalcState::jupiter_dal, &CalcState::jupiter_myur},
    {&CalcState::saturn_epoch, &CalcState::saturn_sgos_zhag, &CalcState::saturn_mean,
     &CalcState::saturn_dal, &CalcState::saturn_myur},
    {&CalcState::mercury_epoch, &CalcState::mercury_sgos_zhag, &CalcState::mercury_mean,
     &CalcState::mercury_sun_dal, &CalcState::mercury_myur},
    {&CalcState::venus_epoch, &CalcState::venus_sgos_zhag, &CalcState::venus_mean,
     &CalcState::venus_sun_dal, &CalcState::venus_myur},
}};
static_assert(planet_slots.size() == planet_tables.size());

// One planet: particular day count, mean position, slow and fast
// correction.  `sun` is nyi_bar13 in smallest units (21600 x 13 to a
// mansion), within the circle.  The outer planets correct their own mean
// position slowly and take the sun as the fast anomaly's source; Mercury
// and Venus correct the sun slowly and take their mean position as the
// source.  The operand in 13ths is converted to the planet's radices.
template <size_t I>
[[gnu::always_inline]] inline void planet_positions(int32_t day, uint64_t sun, bool note) {
    constexpr auto planet = static_cast<Planet>(I);
    constexpr const PlanetTable& t = planet_tables[I];
    constexpr const PlanetSlots& s = planet_slots[I];

    const int32_t count = residue(int64_t{t.day_factor} * day + cs.*s.epoch, t.period);
    cs.*s.sgos_zhag = count;
    const uint64_t mean = mean_units<planet>(count, note);
    units::to_list(cs.*s.mean, mean, t.radix, 1);

    uint64_t base, source;
    if constexpr (t.base_in_13ths) {
        const uint64_t sun_dal = slow_corrected<planet>(sun, note);
        units::to_list(cs.*s.dal, sun_dal, nyi13_frac, 1);
        base = converted_13ths<planet>(sun_dal, note);
        source = mean * nyi13_frac;
    } else {
        const uint64_t dal = slow_corrected<planet>(mean, note);
        units::to_list(cs.*s.dal, dal, t.radix, 1);
        base = dal * nyi13_frac;
        source = converted_13ths<planet>(sun, note);
    }
    units::to_list(cs.*s.myur, fast_corrected<planet>(base, source, note), t.radix, nyi13_frac);
}

template <size_t... I>
void all_planets(int32_t day, uint64_t sun, bool note, std::index_sequence<I...>) {
    (planet_positions<I>(day, sun, note), ...);
}

}  // namespace

// Reads day (any int), nyi_bar, nyi_frac and the five epoch offsets;
// writes the whole planet state.  Each particular day count is
// (factor x day + offset) taken in 64 bits, as a non-negative residue of
// the period, so it lies in 0..period-1 for every day an int can hold.
void calc_planets(int32_t day) {
    // The mean sun with its last place in 13ths: p x 13 div nyi_frac, the
    // remainder dropped (nyi_frac is the epoch's 38).
    const List5& sun = cs.nyi_bar;
    cs.nyi_bar13 = {sun[0],
                    sun[1],
                    sun[2],
                    sun[3],
                    static_cast<int32_t>(int64_t{sun[4]} * nyi13_frac / epoch_nyi_frac),
                    0};
    constexpr uint64_t circle13 = sixtieths_per_circle * units::per_sixtieth(nyi13_frac, 1);
    const uint64_t sun13 = units::within(units::of(cs.nyi_bar13, nyi13_frac), circle13);

    // Once highest_figure is as wide as the planets' widest value, none of
    // their products or quotients can move it.
    all_planets(day, sun13, could_note(planets_widest),
                std::make_index_sequence<planet_tables.size()>());
}

PlanetShown planet_shown(Planet planet) {
    const auto i = static_cast<size_t>(planet);
    const PlanetSlots& s = planet_slots[i];
    // The outer planets show their slowly corrected position, Mercury and
    // Venus their mean position.
    const List6& dal = planet_tables[i].base_in_13ths ? cs.*s.mean : cs.*s.dal;
    return {cs.*s.sgos_zhag, dal, cs.*s.myur};
}
