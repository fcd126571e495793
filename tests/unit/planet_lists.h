// SPDX-License-Identifier: MIT
// The planets' steps on position lists, for the tests: each step of
// calc_planets (mean position, slow and fast correction) run alone on
// lists, for a planet known at run time.  They call the same templates as
// calc_planets, on smallest units.
#pragma once

#include <cstdint>
#include <type_traits>

#include "arith/figures.h"
#include "arith/lists.h"
#include "arith/magnitude.h"
#include "arith/residue.h"
#include "arith/units.h"
#include "planets/corrections.h"
#include "planets/noted_widths.h"
#include "planets/planet_tables.h"

namespace planet_lists {

using tsurphu::core::converted_13ths;
using tsurphu::core::could_note;
using tsurphu::core::fast_corrected;
using tsurphu::core::List6;
using tsurphu::core::mansions;
using tsurphu::core::mean_units;
using tsurphu::core::nyi13_frac;
using tsurphu::core::Planet;
using tsurphu::core::planet_table;
using tsurphu::core::planets_widest;
using tsurphu::core::PlanetTable;
using tsurphu::core::residue;
using tsurphu::core::sixtieths_per_circle;
using tsurphu::core::slow_corrected;
using tsurphu::core::slow_radix;
namespace units = tsurphu::core::units;

// f(std::integral_constant<Planet, p>{}) for the planet known at run time.
template <class F>
void for_planet(Planet p, F&& f) {
    switch (p) {
        case Planet::mars:
            return f(std::integral_constant<Planet, Planet::mars>{});
        case Planet::jupiter:
            return f(std::integral_constant<Planet, Planet::jupiter>{});
        case Planet::saturn:
            return f(std::integral_constant<Planet, Planet::saturn>{});
        case Planet::mercury:
            return f(std::integral_constant<Planet, Planet::mercury>{});
        case Planet::venus:
            return f(std::integral_constant<Planet, Planet::venus>{});
    }
}

template <Planet P>
void mean_list(List6& dest, int32_t count) {
    constexpr const PlanetTable& t = planet_table(P);
    constexpr int32_t max_count = INT32_MAX / mansions;
    if (count < 0 || count > max_count) count = residue(count, t.period);
    // Counts of a circle or more note wider values than the bound.
    const bool note = count >= t.period || could_note(planets_widest);
    units::to_list(dest, mean_units<P>(count, note), t.radix, 1);
}

template <Planet P>
void slow_list(List6& dest, const List6& mean) {
    constexpr int32_t r = slow_radix(planet_table(P));
    constexpr uint64_t circle = sixtieths_per_circle * units::per_sixtieth(r, 1);
    const uint64_t m = units::within(units::of(mean, r), circle);
    units::to_list(dest, slow_corrected<P>(m, could_note(planets_widest)), r, 1);
}

template <Planet P>
void fast_list(const List6& base, const List6& source, List6& dest) {
    constexpr const PlanetTable& t = planet_table(P);
    constexpr uint64_t circle13 = sixtieths_per_circle * units::per_sixtieth(nyi13_frac, 1);
    constexpr uint64_t circle = sixtieths_per_circle * units::per_sixtieth(t.radix, nyi13_frac);
    const bool note = could_note(planets_widest);
    // The operand in 13ths has no sixth place of its own; the other one
    // has all six.
    const List6& in_13ths = t.base_in_13ths ? base : source;
    const List6& in_radix = t.base_in_13ths ? source : base;
    const uint64_t c =
        converted_13ths<P>(units::within(units::of(in_13ths, nyi13_frac), circle13), note);
    const uint64_t o = units::within(
        int64_t(units::within(units::of(in_radix, t.radix), circle / nyi13_frac) * nyi13_frac) +
            in_radix[5],
        circle);
    const uint64_t b = t.base_in_13ths ? c : o;
    const uint64_t s = t.base_in_13ths ? o : c;
    units::to_list(dest, fast_corrected<P>(b, s, note), t.radix, nyi13_frac);
}

}  // namespace planet_lists

// dest = 27 x count;0,0,0,0,0 / P with P and R the planet's period and
// radix (fifth radix R, sixth radix 1): count x 27 / P mansions, place 0
// not reduced.  A count whose 27-fold leaves the int range is first taken
// modulo the period, which changes the result by whole circles only.
inline void calc_mean_list(tsurphu::core::List6& dest, int32_t count,
                           tsurphu::core::Planet planet) {
    planet_lists::for_planet(planet, [&](auto p) { planet_lists::mean_list<p()>(dest, count); });
}

// Slow correction of `mean` with `planet`'s six-step set, in the planet's
// slow radix (its own for the outer planets, 13 for Mercury and Venus):
// five places of dest, its sixth 0.  The mean position is taken within the
// circle.
inline void calc_dal_dag(tsurphu::core::List6& dest, const tsurphu::core::List6& mean,
                         tsurphu::core::Planet planet) {
    planet_lists::for_planet(planet, [&](auto p) { planet_lists::slow_list<p()>(dest, mean); });
}

// Fast correction of base B with anomaly source S for `planet`; writes all
// six places of dest (fifth radix the planet's own, sixth radix 13).  The
// operand in 13ths is converted first (p x R div 13 and mod 13 of its
// fifth place; its sixth place is not read); both are taken within the
// circle.
inline void calc_myur_dag(tsurphu::core::Planet planet, const tsurphu::core::List6& base,
                          const tsurphu::core::List6& source, tsurphu::core::List6& dest) {
    planet_lists::for_planet(planet,
                             [&](auto p) { planet_lists::fast_list<p()>(base, source, dest); });
}
