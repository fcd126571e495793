// SPDX-License-Identifier: MIT
// Counts of the last place: a normalised list and its count stand for each
// other, and sums and differences of counts give exactly the lists of
// add_gen and sub_gen, and six-place lists split from their counts.
#include "arith/units.h"

#include <gtest/gtest.h>

#include <random>

#include "arith/lists.h"
#include "test_support.h"

using namespace tsurphu::core;

namespace {

using test_support::filled;
using test_support::sentinel;
using test_support::show;

class Units : public ::testing::Test {
  protected:
    std::mt19937 rng{1852};

    // A list with every place inside its radix, place 0 below m.
    List normalised(int32_t m, int32_t r4) {
        const int32_t radix[5] = {m, 60, 60, 6, r4};
        List l{};
        for (int k = 0; k < 5; ++k)
            l[k] = std::uniform_int_distribution<int32_t>(0, radix[k] - 1)(rng);
        return l;
    }

    void check_sums(int32_t m, int32_t r) {
        const uint64_t cycle = m * units::per_whole(r);
        for (int i = 0; i < 4000; ++i) {
            const List a = normalised(m, r);
            const List b = normalised(m, r);
            const int64_t ua = units::of(a, r);
            const int64_t ub = units::of(b, r);
            ASSERT_GE(ua, 0);
            ASSERT_LT(static_cast<uint64_t>(ua), cycle);
            ASSERT_EQ(units::within(ua, cycle), static_cast<uint64_t>(ua));

            List back = filled();
            units::to_list(back, static_cast<uint64_t>(ua), r);
            ASSERT_EQ(show(back), show(a));
            ASSERT_EQ(back[5], sentinel) << "place 5 is left alone";

            const auto a_units = static_cast<uint64_t>(ua);
            const auto b_units = static_cast<uint64_t>(ub);
            List want{};
            List got{};
            add_gen(want, a, b, m, r);
            units::to_list(got, units::sum(a_units, b_units, cycle), r);
            ASSERT_EQ(show(got), show(want)) << show(a) << " + " << show(b);
            sub_gen(want, a, b, m, r);
            units::to_list(got, units::difference(a_units, b_units, cycle), r);
            ASSERT_EQ(show(got), show(want)) << show(a) << " - " << show(b);
        }
    }
};

TEST_F(Units, SumsAndDifferencesAreThoseOfTheLists) {
    check_sums(7, 44);
    check_sums(27, 38);
    check_sums(27, 8797);
    check_sums(7, 707);
    check_sums(12, 1);
}

TEST_F(Units, ResiduesAndSixPlaces) {
    constexpr uint64_t cycle = 7 * 21600 * 44;
    constexpr auto c = static_cast<int64_t>(cycle);
    EXPECT_EQ(units::within(-1, cycle), cycle - 1);
    EXPECT_EQ(units::within(3 * c + 5, cycle), 5u);
    EXPECT_EQ(units::within(-3 * c, cycle), 0u);
    EXPECT_EQ(units::sum(cycle - 1, 1, cycle), 0u);
    EXPECT_EQ(units::difference(0, 1, cycle), cycle - 1);

    // Six places, fifth radix 23 and sixth 13: 1;2,3,4,5,6 is
    // ((((1 x 60 + 2) x 60 + 3) x 6 + 4) x 23 + 5) x 13 + 6 units.
    const uint64_t u = ((((uint64_t{1} * 60 + 2) * 60 + 3) * 6 + 4) * 23 + 5) * 13 + 6;
    List l = filled();
    units::to_list(l, u, 23, 13);
    EXPECT_EQ(show(l, 6), "1;2,3,4,5,6");
    units::to_list(l, u + 27 * units::per_whole(23, 13), 23, 13);
    EXPECT_EQ(show(l, 6), "28;2,3,4,5,6") << "place 0 takes all whole units";
}

}  // namespace
