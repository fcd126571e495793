// SPDX-License-Identifier: MIT
// The planets' particular day counts, mean positions and corrected and
// final positions: the worked general days 0, 425 and 1000, the periods,
// every mean position against an independent count of smallest units, and
// general days at the ends of the int range.
#include <array>

#include "planet_lists.h"
#include "planets/planets.h"
#include "planets_test_support.h"

using namespace tsurphu::core;

namespace planets_test {
namespace {

using PlanetPositions = PlanetsTest;

struct PlanetView {
    Planet planet;
    const char* name;
    int32_t period;
    int32_t radix;
};
const std::array<PlanetView, 5> views = {{
    {Planet::mars, "Mars", 687, 229},
    {Planet::jupiter, "Jupiter", 4332, 361},
    {Planet::saturn, "Saturn", 10766, 5383},
    {Planet::mercury, "Mercury", 8797, 8797},
    {Planet::venus, "Venus", 2247, 749},
}};

// The mean sun the planets are computed with, and what they gave last.
List5 sun{};
Planets ps{};

void calc_planets(int32_t day) {
    ps = planets_on(epoch_1852, day, sun);
}

TEST_F(PlanetPositions, GeneralDayZero) {
    calc_planets(0);
    const int32_t sgos[] = {262, 2583, 437, 3003, 686};
    const char* mean[] = {"10;17,48,5,223", "16;5,56,3,21", "1;5,45,2,2824", "9;13,0,4,7652",
                          "8;14,34,4,448"};
    const char* dal[] = {"10;8,57,4,46", "15;47,32,4,164", "0;36,3,4,4334"};
    for (size_t i = 0; i < views.size(); ++i) {
        const auto& v = views[i];
        EXPECT_EQ(ps[v.planet].sgos_zhag, sgos[i]) << v.name;
        EXPECT_EQ(show(ps[v.planet].mean, 6), std::string(mean[i]) + ",0") << v.name;
        if (i < 3) {
            EXPECT_EQ(show(ps[v.planet].dal, 6), std::string(dal[i]) + ",0") << v.name;
        }
    }
}

TEST_F(PlanetPositions, MarsAtTheStartOfItsCycle) {
    calc_planets(425);
    EXPECT_EQ(ps[Planet::mars].sgos_zhag, 0);
    EXPECT_EQ(show(ps[Planet::mars].mean, 6), "0;0,0,0,0,0");
    EXPECT_EQ(show(ps[Planet::mars].dal, 6), "0;39,0,0,0,0");
}

TEST_F(PlanetPositions, GeneralDay1000) {
    sun = parse("10;20,30,4,19");
    calc_planets(1000);
    const int32_t sgos[] = {575, 3583, 1437, 6236, 1698};
    const char* myur[] = {"20;32,59,2,87", "21;39,25,4,45", "3;55,14,1,679", "12;16,43,2,3383",
                          "13;38,33,1,254"};
    for (size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(ps[views[i].planet].sgos_zhag, sgos[i]) << views[i].name;
        EXPECT_EQ(show(ps[views[i].planet].myur), myur[i]) << views[i].name;
    }
    EXPECT_EQ(show(ps.nyi_bar13, 6), "10;20,30,4,6,0");
    EXPECT_EQ(show(ps[Planet::mercury].dal, 6), "10;39,43,2,5,0");
    EXPECT_EQ(show(ps[Planet::venus].dal, 6), "10;11,47,3,9,0");
}

// The reference report of 1/1/2013 lists every particular day count, the
// positions shown after "dal:" and the final positions.
TEST_F(PlanetPositions, ReferenceDay) {
    const auto ref = reference_block("MARS sgos zhag", 10);
    ASSERT_EQ(ref.size(), 10u);
    sun = parse("22;7,53,0,0");
    calc_planets(58737);
    for (size_t i = 0; i < views.size(); ++i) {
        const auto& v = views[i];
        // outer planets show their slowly corrected position, inner ones their mean
        const List6& shown = i < 3 ? ps[v.planet].dal : ps[v.planet].mean;
        const std::string sgos = ref[i].substr(ref[i].find("= ") + 2);
        EXPECT_EQ(std::to_string(ps[v.planet].sgos_zhag) + " - " + show(shown), sgos) << v.name;
        EXPECT_EQ(show(ps[v.planet].myur), ref[5 + i].substr(ref[5 + i].find("= ") + 2)) << v.name;
    }
}

// Whatever the general day, adding a planet's period changes nothing of
// that planet; the particular day count stays within 0..period-1.
TEST_F(PlanetPositions, Periods) {
    sun = parse("22;7,53,0,0");
    const int32_t days[] = {0, 1000, 58737, -1, -31, -30, INT32_MIN, INT32_MAX - 10766};
    for (const int32_t day : days) {
        for (const auto& v : views) {
            calc_planets(day);
            const int32_t count = ps[v.planet].sgos_zhag;
            const List6 mean = ps[v.planet].mean, dal = ps[v.planet].dal, myur = ps[v.planet].myur;
            EXPECT_GE(count, 0) << v.name << " day " << day;
            EXPECT_LT(count, v.period) << v.name << " day " << day;
            calc_planets(day + v.period);
            EXPECT_EQ(ps[v.planet].sgos_zhag, count) << v.name << " day " << day;
            EXPECT_EQ(ps[v.planet].mean, mean) << v.name << " day " << day;
            EXPECT_EQ(ps[v.planet].dal, dal) << v.name << " day " << day;
            EXPECT_EQ(ps[v.planet].myur, myur) << v.name << " day " << day;
        }
    }
    // Mercury's sum 100 x day + 3003 turns negative below day -30: its count
    // is still the residue, 100 x -31 + 3003 = -97 = 8700 - 8797.
    calc_planets(-31);
    EXPECT_EQ(ps[Planet::mercury].sgos_zhag, 8700);
    calc_planets(-30);
    EXPECT_EQ(ps[Planet::mercury].sgos_zhag, 3);
}

// Every particular day count of every planet against count x 27 / P
// mansions counted in smallest units (21600 x R per mansion).
TEST_F(PlanetPositions, MeanListIsExact) {
    for (const auto& v : views) {
        const int64_t units_per_mansion = int64_t{21600} * v.radix;
        for (int32_t count = 0; count < v.period; ++count) {
            int64_t n = int64_t{count} * 27 * units_per_mansion;
            ASSERT_EQ(n % v.period, 0) << v.name << " " << count;
            n /= v.period;
            const List6 want = {static_cast<int32_t>(n / units_per_mansion),
                                static_cast<int32_t>(n / (360 * v.radix) % 60),
                                static_cast<int32_t>(n / (6 * v.radix) % 60),
                                static_cast<int32_t>(n / v.radix % 6),
                                static_cast<int32_t>(n % v.radix),
                                0};
            List6 got = filled();
            calc_mean_list(got, count, v.planet);
            ASSERT_EQ(got, want) << v.name << " count " << count;
        }
    }
}

// A count whose 27-fold leaves the int range is taken within the cycle
// first: the same position, whole circles apart.
TEST_F(PlanetPositions, MeanListOfHugeCounts) {
    List6 huge, small;
    calc_mean_list(huge, INT32_MAX, Planet::mars);
    calc_mean_list(small, INT32_MAX % 687, Planet::mars);
    EXPECT_EQ(huge, small);
    calc_mean_list(huge, INT32_MIN, Planet::saturn);
    calc_mean_list(small, static_cast<int32_t>(INT32_MIN % 10766 + 10766), Planet::saturn);
    EXPECT_EQ(huge, small);
    calc_mean_list(huge, -1, Planet::mercury);
    calc_mean_list(small, 8796, Planet::mercury);
    EXPECT_EQ(huge, small);
}

}  // namespace
}  // namespace planets_test
