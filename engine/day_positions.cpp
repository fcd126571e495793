// SPDX-License-Identifier: MIT
#include "engine/day_positions.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "arith/figures.h"
#include "arith/lists.h"
#include "arith/units.h"
#include "engine/true_day.h"

namespace tsurphu::core {

namespace {

constexpr int32_t days_in_month = 30;
constexpr int32_t mansions = 27;                          // modulus of the moon, sun and yoga lists
constexpr List5 moon_gain_per_day = {0, 54, 0, 0, 0, 0};  // moon over sun, one lunar day

// Karana index by the elongation's whole sixtieths, 0..1619 (27 of them
// to a half lunar day).
constexpr size_t elongation_sixtieths = 27 * 60;
constexpr auto karana_by_sixtieths = [] {
    std::array<uint8_t, elongation_sixtieths> t{};
    for (size_t s = 0; s < t.size(); ++s)
        t[s] = static_cast<uint8_t>(karana_index(static_cast<int32_t>(s / 27)));
    return t;
}();

// The moon, yoga and karana of a civil day, on counts of the sun's smallest
// unit (21600 x nf to a mansion): the moon, the true sun the yoga adds to
// it, and the sun the karana's elongation is taken from.  The lists are
// normalised, so these sums and differences give exactly the places of
// add_gen and sub_gen.
[[gnu::always_inline]] inline void place(DayPosition& k, uint64_t moon, uint64_t sun,
                                         uint64_t karana_sun, int32_t nf) {
    const uint64_t circle = mansions * units::per_whole(nf);
    units::to_list(k.moon, moon, nf);
    units::to_list(k.yoga, units::sum(moon, sun, circle), nf);
    // The half lunar day that the elongation moon - sun has reached.
    const uint64_t sixtieths =
        units::difference(moon, karana_sun, circle) / units::per_sixtieth(nf);
    k.karana = karana_by_sixtieths[static_cast<size_t>(sixtieths)];
}

// The widest value the product d x moon_gain_per_day notes for d up to 30:
// its places times d (54 x 30), the radices and the modulus stay below.
constexpr uint64_t moon_gain_widest = 54 * days_in_month;

// The moon's gain over the sun in d lunar days (d = 0..30), in smallest
// units of the sun (21600 x nf to a mansion), within the circle.  The
// calendar forms it as the product d x 0;54 (mul_gen), which is made for
// its widths while they could still widen highest_figure.
uint64_t moon_gain(int32_t d, int32_t nf) {
    assert(d >= 0 && d <= days_in_month);  // the days moon_gain_widest holds
    if (could_note(moon_gain_widest)) {
        List5 gain{};
        mul_gen(gain, moon_gain_per_day, d, mansions, nf);
    }
    return units::within(int64_t{d} * units::of(moon_gain_per_day, nf),
                         mansions * units::per_whole(nf));
}

// entry_positions for sun lists with last place radix nf and weekday lists
// with gf: the day's own civil day, and for a doubled day (`first` given)
// the civil day before it.
[[gnu::always_inline]] inline void place_days(DayPosition& own, DayPosition* first, int32_t d,
                                              const LunarDayEnd& day, const LunarDayEnd& before,
                                              int32_t nf, int32_t gf) {
    const uint64_t circle = mansions * units::per_whole(nf);
    const uint64_t sun = units::within(units::of(day.nyi_dag, nf), circle);
    // The moon at the end of the lunar day.
    const uint64_t moon_end = units::sum(moon_gain(d, nf), sun, circle);
    // Taken back to daybreak by the part of the civil day already run
    // (place 4 from the weekday's radix to the sun's).
    const List& g = day.gza_dag;
    const List5 day_part = {0, g[1], g[2], g[3], g[4] * nf / gf, 0};
    place(own, units::difference(moon_end, units::within(units::of(day_part, nf), circle), circle),
          sun, sun, nf);
    // A doubled day's first civil day, on which the lunar day does not end:
    // its moon is the end-of-day moon less one mansion.
    if (first != nullptr)
        place(*first, units::difference(moon_end, units::per_whole(nf), circle), sun,
              units::within(units::of(before.nyi_dag, nf), circle), nf);
}

[[gnu::always_inline]] inline EntryDay entry_day(const DayPosition& k, JulianDay julian_day) {
    EntryDay e;
    e.julian_day = julian_day;
    e.weekday_index = weekday_of_jd(julian_day);
    e.mansion = residue(k.moon[0], mansions);
    e.yoga = residue(k.yoga[0], mansions);
    e.karana = k.karana;
    return e;
}

}  // namespace

EntryPositions entry_positions(int32_t d, const LunarDayEnd& day, const LunarDayEnd& before) {
    const bool doubled = day.julian_day == before.julian_day + 2;
    EntryPositions p{};
    place_days(p.own, doubled ? &p.first : nullptr, d, day, before, epoch_nyi_frac, epoch_gza_frac);
    return p;
}

EntryValues entry_values(int32_t d, const LunarDayEnd& day, const LunarDayEnd& before) {
    const JulianDay j = day.julian_day;
    EntryValues e;
    e.omitted = j == before.julian_day;
    e.doubled = j == before.julian_day + 2;
    DayPosition own, first;
    place_days(own, e.doubled ? &first : nullptr, d, day, before, epoch_nyi_frac, epoch_gza_frac);
    e.own = entry_day(own, j);
    if (e.doubled) e.first = entry_day(first, j - 1);
    return e;
}

std::array<EntryValues, 31> month_entry_values(const Epoch& epoch, const MonthStart& month) {
    std::array<LunarDayEnd, days_in_month + 1> ends;
    const MonthMeans means = month_means(epoch, month);
    ends[0] = day_before_month(epoch, month);
    for (int32_t d = 1; d <= days_in_month; ++d)
        ends[static_cast<size_t>(d)] = lunar_day_end(epoch, month, means, d);
    std::array<EntryValues, 31> out{};
    out[0].own.julian_day = ends[0].julian_day;
    for (int32_t d = 1; d <= days_in_month; ++d) {
        const auto i = static_cast<size_t>(d);
        out[i] = entry_values(d, ends[i], ends[i - 1]);
    }
    return out;
}

}  // namespace tsurphu::core
