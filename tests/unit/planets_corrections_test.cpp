// SPDX-License-Identifier: MIT
// The slow and fast planetary corrections: the worked examples, anomalies of
// exactly 0 and 13;30, the half-long steps next to 13;30, the conversion of
// the operand in 13ths, and anomalies beyond one circle.
#include "planet_lists.h"
#include "planets/corrections.h"
#include "planets_test_support.h"

using namespace tsurphu::core;

namespace planets_test {
namespace {

using Corrections = PlanetsTest;

TEST_F(Corrections, Slow) {
    struct Case {
        Planet planet;
        const char* mean;
        const char* want;
    };
    const Case cases[] = {
        // second half, step 1, rest 105: E = 0;14, T = 0;39 added
        {Planet::mars, "0;0,0,0,0", "0;39,0,0,0"},
        {Planet::mercury, "0;0,0,0,0", "26;47,40,0,0"},
        {Planet::venus, "0;0,0,0,0", "0;9,40,0,0"},
        // the mean positions of general day 0
        {Planet::mars, "10;17,48,5,223", "10;8,57,4,46"},
        {Planet::jupiter, "16;5,56,3,21", "15;47,32,4,164"},
        {Planet::saturn, "1;5,45,2,2824", "0;36,3,4,4334"},
        // the mean sun 10;20,30,4,19 in 13ths, with the inner planets' sets
        {Planet::mercury, "10;20,30,4,6", "10;39,43,2,5"},
        {Planet::venus, "10;20,30,4,6", "10;11,47,3,9"},
        // anomaly exactly 0 and exactly 13;30: no correction
        {Planet::mars, "9;30,0,0,0", "9;30,0,0,0"},
        {Planet::jupiter, "12;0,0,0,0", "12;0,0,0,0"},
        {Planet::saturn, "18;0,0,0,0", "18;0,0,0,0"},
        {Planet::mercury, "16;30,0,0,0", "16;30,0,0,0"},
        {Planet::venus, "6;0,0,0,0", "6;0,0,0,0"},
        {Planet::mars, "23;0,0,0,0", "23;0,0,0,0"},
        {Planet::venus, "19;30,0,0,0", "19;30,0,0,0"},
        // whole circles too far either way: the anomaly is taken within the
        // circle, as for a mean position of 0;0,0,0,0
        {Planet::mars, "54;0,0,0,0", "0;39,0,0,0"},
        {Planet::mars, "-27;0,0,0,0", "0;39,0,0,0"},
    };
    for (const auto& c : cases) {
        const List6 mean = parse(c.mean);
        List6 dest = filled();
        calc_dal_dag(dest, mean, c.planet);
        EXPECT_EQ(show(dest), c.want) << "planet " << static_cast<int>(c.planet) << ", " << c.mean;
        EXPECT_EQ(dest[5], 0);
    }
}

TEST_F(Corrections, Fast) {
    struct Case {
        Planet planet;
        const char* base;
        const char* source;
        const char* want;
    };
    const Case cases[] = {
        // anomaly 19;21, reduced 5;51: step 6, f = 21; E = 0;5,15, C = 2;48,
        // T = 2;42,45 subtracted from the base
        {Planet::mars, "0;39,0,0,0,0", "20;0,0,0,0,0", "24;56,15,0,0,0"},
        // 13;29: step 13 of the first half, half long: 29 x 53 x 2 / 60 =
        // 0;51,14 from C = 0;53 leaves 0;1,46, added
        {Planet::mars, "0;0,0,0,0,0", "13;29,0,0,0,0", "0;1,46,0,0,0"},
        // 13;31: step 0 of the second half, half long: 1 x 53 x 2 / 60 =
        // 0;1,46, subtracted
        {Planet::mars, "0;0,0,0,0,0", "13;31,0,0,0,0", "26;58,14,0,0,0"},
        // 26;59, reduced 13;29: step 13 of the second half, full length:
        // 59 x 24 / 60 = 0;23,36 from C = 0;24 leaves 0;0,24, subtracted
        {Planet::mars, "0;0,0,0,0,0", "26;59,0,0,0,0", "26;59,36,0,0,0"},
        // anomaly exactly 0 and exactly 13;30 after the source's conversion
        // (7 thirteenths x 229 = 123 and 4/13): the base comes back
        {Planet::mars, "5;10,20,3,123,4", "5;10,20,3,7,0", "5;10,20,3,123,4"},
        {Planet::mars, "5;10,20,3,123,4", "18;40,20,3,7,0", "5;10,20,3,123,4"},
        // Mercury and Venus: the base is the operand in 13ths; at anomaly 0
        // and 13;30 the result is the converted base (5 x 8797 = 3383 x 13
        // + 6; 9 x 749 = 518 x 13 + 7)
        {Planet::mercury, "10;39,43,2,5,0", "10;39,43,2,3383,6", "10;39,43,2,3383,6"},
        {Planet::mercury, "10;39,43,2,5,0", "24;9,43,2,3383,6", "10;39,43,2,3383,6"},
        {Planet::venus, "10;11,47,3,9,0", "10;11,47,3,518,7", "10;11,47,3,518,7"},
        {Planet::venus, "10;11,47,3,9,0", "23;41,47,3,518,7", "10;11,47,3,518,7"},
        // a source whole circles too far either way: as 20;0,0,0,0,0
        {Planet::mars, "0;39,0,0,0,0", "47;0,0,0,0,0", "24;56,15,0,0,0"},
        {Planet::mars, "0;39,0,0,0,0", "-34;0,0,0,0,0", "24;56,15,0,0,0"},
    };
    for (const auto& c : cases) {
        const List6 base = parse(c.base);
        const List6 source = parse(c.source);
        List6 dest = filled();
        calc_myur_dag(c.planet, base, source, dest);
        EXPECT_EQ(show(dest, 6), c.want)
            << "planet " << static_cast<int>(c.planet) << ", " << c.base << " / " << c.source;
        EXPECT_EQ(base, parse(c.base));
        EXPECT_EQ(source, parse(c.source));

        // The destination may be the base itself.
        List6 in_place = base;
        calc_myur_dag(c.planet, in_place, source, in_place);
        EXPECT_EQ(in_place, dest);
    }
}

}  // namespace
}  // namespace planets_test
