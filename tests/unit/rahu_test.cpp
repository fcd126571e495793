// SPDX-License-Identifier: MIT
// Rahu's head: the worked lunations, the 230-month cycle and month
// counts at the ends of the int range.
#include "planets/rahu.h"

#include "planets_test_support.h"

using namespace tsurphu::core;

namespace planets_test {
namespace {

using Rahu = PlanetsTest;

TEST_F(Rahu, WorkedMonthCounts) {
    struct Case {
        int32_t month;
        int32_t rahu_month;
        const char* g15;
        const char* g30;
    };
    const Case cases[] = {
        {0, 180, "5;48,39,0,18", "5;45,7,4,22"},
        {1, 181, "5;41,36,3,3", "5;38,5,1,7"},
        {49, 229, "0;3,31,1,19", "27;0,0,0,0"},  // a whole circle stays 27;0,0,0,0
        {50, 0, "26;56,28,4,4", "26;52,57,2,8"},
        {1989, 99, "15;19,10,2,14", "15;15,39,0,18"},  // the explorer's 1/1/2013
    };
    for (const auto& c : cases) {
        for (const int32_t month : {c.month, c.month + 230, c.month + 230 * 40}) {
            const RahuHeads heads = rahu_heads(epoch_1852, month);
            EXPECT_EQ(show(heads.day_15), c.g15) << "lunation " << month;
            EXPECT_EQ(show(heads.day_30), c.g30) << "lunation " << month;
            EXPECT_EQ(heads.day_15[5], 0) << "five-place lists";
            EXPECT_EQ(rahu_cycle_month(epoch_1852, month), c.rahu_month);
        }
    }
}

// The month's place in the cycle is a non-negative residue of a sum that
// cannot overflow, for every lunation an int can hold.
TEST_F(Rahu, ExtremeMonthCounts) {
    struct Case {
        int32_t month;
        int32_t same_as;  // a small lunation with the same place
        int32_t rahu_month;
    };
    const Case cases[] = {
        // 2147483647 + 180 = 230 x 9336886 + 47; 47 - 180 + 230 = 97
        {INT32_MAX, 97, 47},
        // -2147483648 + 180 = -(230 x 9336884 + 148); -148 + 230 = 82 = 132 + 180 - 230
        {INT32_MIN, 132, 82},
        {-180, 50, 0},
        {-181, 49, 229},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rahu_cycle_month(epoch_1852, c.month), c.rahu_month) << "lunation " << c.month;
        EXPECT_EQ(rahu_cycle_month(epoch_1852, c.same_as), c.rahu_month);
        EXPECT_EQ(rahu_heads(epoch_1852, c.month), rahu_heads(epoch_1852, c.same_as));
    }
}

}  // namespace
}  // namespace planets_test
