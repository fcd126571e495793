// SPDX-License-Identifier: MIT
// Mars, Jupiter, Saturn, Mercury and Venus for one general day count.
//
// Every planet runs through the same steps, driven by its PlanetTable and
// into the planet's values: particular day count, mean position, slow
// correction, fast correction.  The steps work on counts of smallest units
// (arith/units.h), split into the lists as they come.  The outer planets correct their own mean
// position slowly and take the mean sun as the fast anomaly's source; Mercury and Venus correct the
// mean sun slowly with their own tables and take their mean position as the source.
#include "planets/planets.h"

#include <array>
#include <utility>

#include "arith/units.h"
#include "planets/corrections.h"
#include "planets/noted_widths.h"
#include "planets/planet_tables.h"

namespace tsurphu::core {

namespace {

// Each planet's day offset in the epoch, indexed by Planet like
// planet_tables.
constexpr std::array<int32_t Epoch::*, 5> planet_epochs = {
    &Epoch::mars_epoch,    &Epoch::jupiter_epoch, &Epoch::saturn_epoch,
    &Epoch::mercury_epoch, &Epoch::venus_epoch,
};
static_assert(planet_epochs.size() == planet_tables.size());

// One planet: particular day count, mean position, slow and fast
// correction.  `sun` is nyi_bar13 in smallest units (21600 x 13 to a
// mansion), within the circle.  The outer planets correct their own mean
// position slowly and take the sun as the fast anomaly's source; Mercury
// and Venus correct the sun slowly and take their mean position as the
// source.  The operand in 13ths is converted to the planet's radices.
template <size_t I>
[[gnu::always_inline]] inline void planet_positions(PlanetPosition& p, const Epoch& epoch,
                                                    int32_t day, uint64_t sun, bool note) {
    constexpr auto planet = static_cast<Planet>(I);
    constexpr const PlanetTable& t = planet_tables[I];

    const int32_t count = residue(int64_t{t.day_factor} * day + epoch.*planet_epochs[I], t.period);
    p.sgos_zhag = count;
    const uint64_t mean = mean_units<planet>(count, note);
    units::to_list(p.mean, mean, t.radix, 1);

    uint64_t base, source;
    if constexpr (t.base_in_13ths) {
        const uint64_t sun_dal = slow_corrected<planet>(sun, note);
        units::to_list(p.dal, sun_dal, nyi13_frac, 1);
        base = converted_13ths<planet>(sun_dal, note);
        source = mean * nyi13_frac;
    } else {
        const uint64_t dal = slow_corrected<planet>(mean, note);
        units::to_list(p.dal, dal, t.radix, 1);
        base = dal * nyi13_frac;
        source = converted_13ths<planet>(sun, note);
    }
    units::to_list(p.myur, fast_corrected<planet>(base, source, note), t.radix, nyi13_frac);
}

template <size_t... I>
void all_planets(Planets& out, const Epoch& epoch, int32_t day, uint64_t sun, bool note,
                 std::index_sequence<I...>) {
    (planet_positions<I>(out.planet[I], epoch, day, sun, note), ...);
}

}  // namespace

// Each particular day count is (factor x day + offset) taken in 64 bits,
// as a non-negative residue of the period, so it lies in 0..period-1 for
// every day an int can hold.
Planets planets_on(const Epoch& epoch, int32_t day, const List5& mean_sun) {
    Planets out{};
    // The mean sun with its last place in 13ths: p x 13 div nyi_frac, the
    // remainder dropped (nyi_frac is the epoch's 38).
    out.nyi_bar13 = {mean_sun[0],
                     mean_sun[1],
                     mean_sun[2],
                     mean_sun[3],
                     static_cast<int32_t>(int64_t{mean_sun[4]} * nyi13_frac / epoch_nyi_frac),
                     0};
    constexpr uint64_t circle13 = sixtieths_per_circle * units::per_sixtieth(nyi13_frac, 1);
    const uint64_t sun13 = units::within(units::of(out.nyi_bar13, nyi13_frac), circle13);

    // Once highest_figure is as wide as the planets' widest value, none of
    // their products or quotients can move it.
    all_planets(out, epoch, day, sun13, could_note(planets_widest),
                std::make_index_sequence<planet_tables.size()>());
    return out;
}

PlanetShown planet_shown(const Planets& planets, Planet planet) {
    const auto i = static_cast<size_t>(planet);
    const PlanetPosition& p = planets.planet[i];
    // The outer planets show their slowly corrected position, Mercury and
    // Venus their mean position.
    const List6& dal = planet_tables[i].base_in_13ths ? p.mean : p.dal;
    return {p.sgos_zhag, dal, p.myur};
}

}  // namespace tsurphu::core
