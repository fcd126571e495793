// The corrections on position lists, and the list operations they stand for
// run for their widths.
#include "planets/corrections.h"

#include "arith/lists.h"
#include "arith/scaled.h"
#include "planets/noted_widths.h"

namespace {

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

}  // namespace

void calc_dal_dag(List6& dest, const List6& mean, Planet planet) {
    for_planet(planet, [&](auto p) { slow_list<p()>(dest, mean); });
}

void calc_myur_dag(Planet planet, const List6& base, const List6& source, List6& dest) {
    for_planet(planet, [&](auto p) { fast_list<p()>(base, source, dest); });
}

// E = F x diff with mul_g6, then E / 135 with div_g6 (radices r and 1).
void note_slow_widths(const List6& fraction, int32_t diff, int32_t r) {
    List6 change = fraction;
    mul_g6(change, diff, r, 1);
    div_g6(change, slow_step_sixtieths, r, 1);
}

// p x R, then mod and div 13, through the big numbers.
void note_conversion_widths(int32_t p, int32_t radix) {
    bcd_scale_divmod(p, radix, nyi13_frac);
}

// E = F x diff, E x 2 for a half-long step, then E / 60 (radices R and 13).
void note_fast_widths(const List6& fraction, int32_t diff, bool doubled, int32_t radix) {
    List6 change = fraction;
    mul_g6(change, diff, radix, nyi13_frac);
    if (doubled) mul_g6(change, 2, radix, nyi13_frac);
    div_g6(change, fast_step_sixtieths, radix, nyi13_frac);
}
