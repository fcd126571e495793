// SPDX-License-Identifier: MIT
// The planets and Rahu against the steps as the calendar states them, run
// here with the list operations (sub_gen, add_gen, mul_g6, div_g6, mul_gen
// and the big-number conversion): every state list and highest_figure
// must come out the same, from a fresh run and from every width that
// highest_figure may already hold.
#include <random>

#include "arith/bcd.h"
#include "arith/figures.h"
#include "arith/magnitude.h"
#include "arith/scaled.h"
#include "planet_lists.h"
#include "planets/corrections.h"
#include "planets/noted_widths.h"
#include "planets/planet_tables.h"
#include "planets/planets.h"
#include "planets/rahu.h"
#include "planets_test_support.h"

using namespace tsurphu::core;

namespace planets_test {
namespace {

// ---- the reference steps --------------------------------------------------

List6 ref_mean(int32_t count, const PlanetTable& t) {
    // The count is a part of the period, so 27 x count / period is the place in the circle of 27.
    // The division carries its rest down to the fifth place; the sixth has radix 1 and stays
    // empty.
    List6 l = {27 * count, 0, 0, 0, 0, 0};
    div_g6(l, t.period, t.radix, 1);
    return l;
}

List6 ref_slow(const List6& m, const SlowSet& set, int32_t r) {
    List6 a{};
    // Place 0 and 1 become one count of sixtieths: half the circle is 13;30 = 810, and a twelfth
    // is 2;15 = 135. With m - origin = 16;40, v is 1000, so the second half is met with 190 left,
    // giving q = 1, e = 0 and 55 of the 135 still to share out.
    sub_gen(a, m, set.origin, 27, r);
    int32_t v = 60 * a[0] + a[1];
    const bool second = v >= 810;
    if (second) v -= 810;
    const int q = v / 135;
    // The tables begin with the values for the end of the first step, so step q reads entry q - 1
    // and step 0 wraps to the last entry.
    const int e = q == 0 ? 5 : q - 1;
    // The places below the sixtieths come from m itself, not from the difference a.
    List6 change = {0, v % 135, m[2], m[3], m[4], 0};
    mul_g6(change, set.diff[e], r, 1);
    div_g6(change, 135, r, 1);
    List6 eq = {0, set.sum[e], 0, 0, 0, 0};
    // In steps 0 to 2 of a half the part step is added to the sum reached so far, in steps 3 to 5
    // it is taken away.
    if (q >= 3)
        sub_gen(eq, eq, change, 27, r);
    else
        add_gen(eq, eq, change, 27, r);
    List6 dest{};
    if (second)
        add_gen(dest, m, eq, 27, r);
    else
        sub_gen(dest, m, eq, 27, r);
    // The sixth place counts in the comparison: the program's list starts full of sentinels there
    // and must end with 0.
    dest[5] = 0;
    return dest;
}

List6 ref_fast(const PlanetTable& t, const List6& base, const List6& source) {
    const int32_t rr = t.radix;
    List6 b = base, s = source;
    // One of the two lists has its fifth place in 13ths. Before they can be subtracted it is
    // restated in the planet's radix, with the remainder as 13ths in the sixth place: for radix
    // 23, 5/13 gives 115 / 13 = 8 and remainder 11.
    List6& in13 = t.base_in_13ths ? b : s;
    const ScaledDivMod c = bcd_scale_divmod(in13[4], rr, 13);
    in13[4] = c.quotient;
    in13[5] = c.remainder;
    List6 a{};
    sub_g6(a, s, b, 27, rr, 13);
    const bool second = 60 * a[0] + a[1] >= 810;
    if (second) sub_gen(a, a, List6{13, 30, 0, 0, 0, 0}, 27, rr);
    // Steps are one whole place long and begin at whole places of the full circle. As the halves
    // meet at 13;30, the step there is cut in two, and each part is 30 sixtieths long. Its
    // fraction is f/30, so the change is doubled to keep the common divisor 60.
    int k, f;
    bool doubled = false;
    if (!second) {
        k = a[0];
        f = a[1];
        doubled = k == 13;
    } else if (a[1] >= 30) {
        // Once 13;30 is taken off, whole places of the circle lie at x;30. A difference of 18;15
        // becomes 4;45 and gives k = 5, f = 15; one of 17;40 becomes 4;10 and gives k = 4, f = 40
        // in the branch below.
        k = a[0] + 1;
        f = a[1] - 30;
    } else if (a[0] != 0) {
        k = a[0];
        f = a[1] + 30;
    } else {
        k = 0;
        f = a[1];
        doubled = true;
    }
    const FastHalf& h = second ? t.second_half : t.first_half;
    const int e = k == 0 ? 13 : k - 1;
    List6 change = {0, f, a[2], a[3], a[4], a[5]};
    // Both multiplications come before the division, so that what the division drops from the last
    // place is not multiplied up.
    mul_g6(change, h.diff[e], rr, 13);
    if (doubled) mul_g6(change, 2, rr, 13);
    div_g6(change, 60, rr, 13);
    List6 eq = {h.sum[e] / 60, h.sum[e] % 60, 0, 0, 0, 0};
    if (k >= h.subtract_first && k <= h.subtract_last)
        sub_g6(eq, eq, change, 27, rr, 13);
    else
        add_g6(eq, eq, change, 27, rr, 13);
    List6 dest{};
    // The signs are the reverse of those in ref_slow: here the first half adds the equation and
    // the second takes it away.
    if (second)
        sub_g6(dest, b, eq, 27, rr, 13);
    else
        add_g6(dest, b, eq, 27, rr, 13);
    return dest;
}

struct PlanetState {
    int32_t count;
    List6 mean, dal, myur;
    bool operator==(const PlanetState&) const = default;
};

std::array<PlanetState, 5> ref_planets(int32_t day, const List5& sun) {
    const Epoch& e = epoch_1852;
    // The order must be that of planet_tables, since one index picks both the table and its epoch
    // value.
    const int32_t epochs[] = {e.mars_epoch, e.jupiter_epoch, e.saturn_epoch, e.mercury_epoch,
                              e.venus_epoch};
    // The sun's fifth place is cut down to whole 13ths: 37 of 38 gives 481 / 38 = 12, which stays
    // below the new radix.
    const List6 sun13 = {sun[0], sun[1], sun[2], sun[3], sun[4] * 13 / epoch_nyi_frac, 0};
    std::array<PlanetState, 5> out{};
    for (size_t i = 0; i < 5; ++i) {
        const PlanetTable& t = planet_tables[i];
        PlanetState& p = out[i];
        // The product is formed in 64 bits because the far-out days would overflow an int.
        p.count = residue(int64_t{t.day_factor} * day + epochs[i], t.period);
        p.mean = ref_mean(p.count, t);
        // The sun and the planet's mean change roles here. With the base in 13ths the sun gets the
        // slow correction and the planet's mean drives the fast one; otherwise it is the other way
        // round.
        if (t.base_in_13ths) {
            p.dal = ref_slow(sun13, t.slow, 13);
            p.myur = ref_fast(t, p.dal, p.mean);
        } else {
            p.dal = ref_slow(p.mean, t.slow, t.radix);
            p.myur = ref_fast(t, p.dal, sun13);
        }
    }
    return out;
}

std::array<PlanetState, 5> program_state(const Planets& ps) {
    std::array<PlanetState, 5> out{};
    for (size_t i = 0; i < 5; ++i)
        out[i] = {ps.planet[i].sgos_zhag, ps.planet[i].mean, ps.planet[i].dal, ps.planet[i].myur};
    return out;
}

List5 ref_rahu_head(int32_t count) {
    List5 arc{}, head{};
    // The head moves backwards, so its arc is taken from a full 27. After 6900 days the arc is
    // exactly 27 and wraps to 0, which leaves the head at 27;0,0,0,0 and not at 0.
    mul_gen(arc, List5{0, 0, 14, 0, 12, 0}, count, 27, 23);
    sub_gen(head, List5{27, 0, 0, 0, 0, 0}, arc, 27, 23);
    return head;
}

// A normalised mean sun (fifth place in 38ths).
List5 random_sun(std::mt19937& gen) {
    // The plain remainder, unlike a standard distribution, gives the same numbers with every
    // library, and a braced list makes its calls from left to right, so a seed fixes the lists.
    auto below = [&](int32_t n) { return static_cast<int32_t>(gen() % static_cast<uint32_t>(n)); };
    return {below(27), below(60), below(60), below(6), below(38), 0};
}

// The widths highest_figure may hold when a computation starts: none yet,
// each width the planets and Rahu can note, and wider ones.
constexpr int starting_figures[] = {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 9};

using Reference = PlanetsTest;

TEST_F(Reference, PlanetsMatchTheListSteps) {
    std::mt19937 gen(1852);
    for (int n = 0; n < 3000; ++n) {
        // Days around the calendar's, a few far out, and the mean sun at
        // random, so that every step of every table is met.
        const int32_t day = n < 2800 ? static_cast<int32_t>(gen() % 200000)
                                     : static_cast<int32_t>(gen()) / 2 - 1000;
        const List5 sun = random_sun(gen);
        const int start = starting_figures[n % std::size(starting_figures)];
        highest_figure = start;
        const auto want = ref_planets(day, sun);
        const int want_figure = highest_figure;
        // Both runs note their widths in the same global, so it goes back to the start value
        // before the program's run.
        highest_figure = start;
        const Planets ps = planets_on(epoch_1852, day, sun);
        ASSERT_EQ(program_state(ps), want) << "day " << day << ", sun " << show(sun);
        ASSERT_EQ(highest_figure, want_figure) << "day " << day << ", from " << start;
    }
}

TEST_F(Reference, CorrectionsAndMeanListsMatchTheListSteps) {
    std::mt19937 gen(2013);
    auto below = [&](int32_t n) { return static_cast<int32_t>(gen() % static_cast<uint32_t>(n)); };
    for (int n = 0; n < 4000; ++n) {
        const auto planet = static_cast<Planet>(n % 5);
        const PlanetTable& t = planet_table(planet);
        // The slow correction works on the sun's 13ths for planets with the base in 13ths,
        // otherwise on the planet's own radix.
        const int32_t r = t.base_in_13ths ? 13 : t.radix;
        const int start = starting_figures[(n / 5) % std::size(starting_figures)];
        const List6 mean = {below(27), below(60), below(60), below(6), below(r), 0};
        const List6 in13 = {below(27), below(60), below(60), below(6), below(13), 0};
        const List6 own = {below(27), below(60), below(60), below(6), below(t.radix), below(13)};
        const List6& base = t.base_in_13ths ? in13 : own;
        const List6& source = t.base_in_13ths ? own : in13;
        // Every seventh count lies at or beyond the period, to show that calc_mean_list divides
        // such counts as they are.
        const int32_t count = n % 7 == 0 ? t.period + below(1000) : below(t.period);

        // Each on its own, so that no wider value of another hides a width.
        auto same = [&](auto reference, auto program, const char* what) {
            highest_figure = start;
            const List6 want = reference();
            const int want_figure = highest_figure;
            highest_figure = start;
            const List6 got = program();
            EXPECT_EQ(got, want) << what << ", planet " << n % 5;
            EXPECT_EQ(highest_figure, want_figure) << what << ", from " << start;
            // The lambda returns a value, so it cannot use ASSERT itself; the caller asserts on
            // this result and stops at the first difference.
            return got == want && highest_figure == want_figure;
        };
        ASSERT_TRUE(same([&] { return ref_slow(mean, t.slow, r); },
                         [&] {
                             List6 d = filled();
                             calc_dal_dag(d, mean, planet);
                             return d;
                         },
                         "slow"))
            << show(mean);
        ASSERT_TRUE(same([&] { return ref_fast(t, base, source); },
                         [&] {
                             List6 d = filled();
                             calc_myur_dag(planet, base, source, d);
                             return d;
                         },
                         "fast"))
            << show(base, 6) << " / " << show(source, 6);
        ASSERT_TRUE(same([&] { return ref_mean(count, t); },
                         [&] {
                             List6 d = filled();
                             calc_mean_list(d, count, planet);
                             return d;
                         },
                         "mean"))
            << "count " << count;
    }
}

// The mean positions note the planets' widest values: every count of every
// planet, from the width at which the planets stop tracing theirs.
TEST_F(Reference, EveryMeanListWithinTheBound) {
    const int settled = 20 - magnitude::figures(planets_widest);
    ASSERT_EQ(settled, 12) << "eight figures";
    for (size_t i = 0; i < planet_tables.size(); ++i) {
        const PlanetTable& t = planet_tables[i];
        for (int32_t count = 0; count < t.period; ++count) {
            highest_figure = settled;
            const List6 want = ref_mean(count, t);
            // The reference must not go past eight figures either, or the program's untraced
            // widths would differ from it.
            ASSERT_EQ(highest_figure, settled) << "planet " << i << ", count " << count;
            List6 got = filled();
            calc_mean_list(got, count, static_cast<Planet>(i));
            ASSERT_EQ(got, want) << "planet " << i << ", count " << count;
            ASSERT_EQ(highest_figure, settled);
        }
    }
}

TEST_F(Reference, RahuMatchesTheListSteps) {
    for (int32_t month = 0; month < 230 * 2; ++month) {
        const int start = starting_figures[month % std::size(starting_figures)];
        const int32_t place = (month + epoch_1852.rahu_epoch) % 230;
        highest_figure = start;
        // The counts are days since the cycle began: month 0 has place 180, hence 5415 and 5430.
        const List5 want15 = ref_rahu_head(30 * place + 15);
        const List5 want30 = ref_rahu_head(30 * place + 30);
        const int want_figure = highest_figure;
        highest_figure = start;
        const RahuHeads heads = rahu_heads(epoch_1852, month);
        ASSERT_EQ(show(heads.day_15), show(want15)) << "month " << month;
        ASSERT_EQ(show(heads.day_30), show(want30)) << "month " << month;
        ASSERT_EQ(highest_figure, want_figure) << "month " << month << ", from " << start;
    }
}

}  // namespace
}  // namespace planets_test
